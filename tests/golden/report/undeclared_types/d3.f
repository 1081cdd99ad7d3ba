      SUBROUTINE QUIET(U)
      INTEGER K
      X = 1.0
      CALL OTHER(X)
      END
