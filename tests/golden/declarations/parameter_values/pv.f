      SUBROUTINE PV (A, B)
      PARAMETER (N = 2.5, M = 4)
      DIMENSION A(N), B(M, N + 1)
      A(1) = B(1, 1)
      END
      FUNCTION NF (X)
      PARAMETER (NF = 5)
      DIMENSION X(NF)
      X(1) = 0.0
      END
