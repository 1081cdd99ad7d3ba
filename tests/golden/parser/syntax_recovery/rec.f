      X = = 1
      IMPLICIT REAL (A-Z)
      Y = (1 + 2
      Z = 3 +* 4
      W = 1
      IF (W) END
      CALL S (1,, 2)
      END
