      SUBROUTINE JUMPS(X, N)
      INTEGER N, I, J
      REAL X
      IF (X .GT. 1.0) GO TO 10
      IF (X .GT. 2.0) GO TO 20
      IF (X .GT. 3.0) GO TO 30
      DO 20 I = 1, N
         IF (X .GT. 4.0) GO TO 20
         IF (X .GT. 5.0) GO TO 40
   10    X = X + 1.0
   20 CONTINUE
   30 DO 50 I = 1, N
         IF (X .GT. 6.0) GO TO 50
         DO 50 J = 1, N
            IF (X .GT. 6.5) GO TO 12
   12       X = X - 1.0
   50 CONTINUE
      IF (X .GT. 7.0) GO TO 12
      IF (X .GT. 0.0) THEN
         IF (X .GT. 8.0) GO TO 70
   60    X = 1.0
      ELSE
   70    X = 2.0
         IF (X .GT. 9.0) GO TO 80
   80 END IF
      IF (X .GT. 1.5) GO TO 60
      IF (X .GT. 2.5) GO TO 80
      READ (5, *, ERR=60) X
      CALL SUB(*60)
   40 RETURN
      END
