      SUBROUTINE SOLVE(A)
      REAL A
      A = A * 2.0
      END
