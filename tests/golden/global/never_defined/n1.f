      SUBROUTINE ONE
      EXTERNAL ONLYEX
      REAL X
      X = FARR(2)
      CALL LATER(X)
      CALL LATER(X, 1)
      END
