      SUBROUTINE MODIFY(A, B, C, D, E)
      A = 1.0
      B = C + D + E
      C = 0.0
      END
