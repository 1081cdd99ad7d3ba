      SUBROUTINE STRICT(A)
      IMPLICIT NONE
      REAL A
      B = A
      CALL OTHER(B)
      END
      SUBROUTINE LOOSE
      C = 1.0
      CALL OTHER(C)
      END
