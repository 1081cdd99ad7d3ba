      PROGRAM DRIFT
      COMMON /POS/ X, Y
      X = 1.0
      Y = 2.0
      CALL MOVE(X)
      CALL PLOT(X, Y)
      CALL PLOT(X)
      END
      SUBROUTINE MOVE(A, B)
      COMMON /POS/ P(2)
      A = B + P(1)
      END
