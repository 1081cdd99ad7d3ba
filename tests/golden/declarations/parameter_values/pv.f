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
      SUBROUTINE PW (C, D, E, F)
      PARAMETER (N1 = .TRUE., N2 = 'AB', N3 = 3.0D0, N4 = (1.0, 2.0))
      DIMENSION C(N1 + 1), D(N2 + 1), E(N3 + 1), F(N4 + 1)
      C(1) = D(1) + E(1) + F(1)
      END
