      SUBROUTINE TERM(X, N, L)
      INTEGER N, I, L
      REAL X
      ASSIGN 13 TO L
      DO 10 I = 1, N
   10 GO TO 11
   11 DO 12 I = 1, N
   12 GO TO L
   13 DO 14 I = 1, N
   14 IF (X) 15, 15, 15
   15 DO 16 I = 1, N
   16 IF (X .GT. 0.0) THEN
         X = 1.0
      END IF
      IF (X .GT. 1.0) THEN
         DO 17 I = 1, N
   17 ELSE IF (X .GT. 2.0) THEN
         DO 18 I = 1, N
   18 ELSE
         DO 19 I = 1, N
   19 END IF
      DO 20 I = 1, N
   20 RETURN
   21 DO 22 I = 1, N
   22 STOP
   23 DO 24 I = 1, N
   24 DO 25 I = 1, N
   25 CONTINUE
      DO 27 I = 1, N
   27 END DO
      DO 26 I = 1, N
   26 END
