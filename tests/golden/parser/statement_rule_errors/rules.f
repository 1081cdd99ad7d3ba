C     Forms that the statement rules reject, each next to an accepted
C     form it resembles.
      PROGRAM RULES
      CHARACTER * 4, CA
      CHARACTER, CB
      INTEGER * 4, K
      EQUIVALENCE (KA, KB)
      EQUIVALENCE (KC), (KA, KB)
      DATA KA / 2 * -1 /
      DATA KB / -N /
      DATA (KA(I), KB(I), I = 1, 2) / 4 * 0 /
      DATA (KA(I), KC, I = 1, 2) / 2 * 0 /
      IF (L) IF (X) 10, 20, 20
      IF (L) IF (L) K = 1
      IF (L) DO 20 I = 1, 2
      IF (L) SAVE K
   10 READ (5, 30), K
   20 WRITE (6, 30), K
   30 FORMAT (2I5, 2(1X, 'A'))
   40 FORMAT (2'AB')
      END
