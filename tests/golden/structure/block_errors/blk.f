      SUBROUTINE BLK(X, N)
      INTEGER N, I
      REAL X
      END IF
      ELSE
      ELSE IF (X .GT. 0.0) THEN
      END DO
      IF (X .GT. 0.0) THEN
         X = 1.0
      ELSE
         X = 2.0
      ELSE IF (X .LT. 0.0) THEN
         X = 3.0
      ELSE
         X = 4.0
      END IF
      DO 10 I = 1, N
         IF (X .GT. 1.0) THEN
            X = X + 1.0
   10    CONTINUE
         END IF
      IF (X .GT. 2.0) THEN
         DO I = 1, N
            X = X - 1.0
      END IF
         END DO
   30 CONTINUE
      DO 30 I = 1, N
      IF (X .GT. 3.0) THEN
      DO I = 1, N
      END
