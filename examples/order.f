C     Statements in the wrong order and statements that cannot be
C     reached.
      SUBROUTINE ORDER (N, X)
      INTEGER N
      REAL X
      X = 0.0
C     A declaration after the first executable statement
      DIMENSION W(10)
      IF (N .LT. 0) GO TO 20
      GO TO 10
C     Control never gets here: the statement has no label
      X = 1.0
   10 X = 2.0
      RETURN
   20 X = 3.0
C     A missing END is inserted before the next header
      SUBROUTINE EMPTY
      INTEGER K
      END
