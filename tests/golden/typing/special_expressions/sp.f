      SUBROUTINE SP (N, X, L)
      LOGICAL L
      PARAMETER (K = J, M = 2 * 3, LT = .TRUE., C = 'AB')
      PARAMETER (KK = M + 1, KX = 2HAB, RP = 2.5)
      CHARACTER*(N) S1
      CHARACTER*(RP) S2
      CHARACTER*(M) S3
      REAL A(N), B(X), E(M, 0:M)
      DIMENSION F(L)
      DO 10 I = 1, L
      DO 10 R = X, 2.0 * X, 0.5
   10 CONTINUE
      GO TO (10, 10) X
      GO TO (10, 10), M + 1
      RETURN X
      END
