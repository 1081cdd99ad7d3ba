      SUBROUTINE LST(A)
      INTEGER K
      A = 1.0
      END
      SUBROUTINE LST2
      CALL LST(X)
      END
