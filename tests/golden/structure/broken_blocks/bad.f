      SUBROUTINE BAD(X, N)
      INTEGER N, I
      REAL X
      IF (X .GT. ) THEN
         X = 1.0
      ELSE IF (X .LT. ) THEN
         X = 2.0
      ELSE
         X = 3.0
      END IF
      IF (X .GT. ) X = 4.0
      DO 10 I = 1,
         X = X + 1.0
   10 CONTINUE
      DO I = 1, N +
         X = X + 2.0
      END DO
      IF (X .GT. 0.0) THEN
         DO 20 I = (1, N
   20    CONTINUE
      END IF
00030 CONTINUE
      GO TO 30
99999 CONTINUE
      DO 40 I = 1, N
   40 X = X + 1.0
      IF (X .GT. 5.0) THEN
      GO TO 99999
