      SUBROUTINE SF (Y, N)
      REAL A(10)
      INTEGER ISQ
      F(X, Z) = X + Z
      ISQ(K) = K * K
      A(N) = 1.0
      Y = F(1.0)
      Y = F(1, 2.0)
      Y = F(Y, Y, Y)
      N = ISQ(2) + ISQ(Y)
      A(1) = F(A(1), A)
      G(X) = X
      END
