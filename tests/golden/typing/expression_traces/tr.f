      SUBROUTINE TR (A, N, S)
      PARAMETER (M = 2 * 3)
      CHARACTER*(M) S
      DIMENSION A(N, 0:M)
      COMMON /B/ X, Y(4)
      DATA (Y(K), K = 1, 4) / 4 * 0.0 /
      A(1, N) = X + 2.5
      X = A(N, 1) * SQRT(Y(2))
      S(2:N) = S(:3)
      IF (G(N) .GT. X) X = 0.0
      DO 10 I = 1, N
   10 CONTINUE
      GO TO (10, 20) N
   20 CALL SUB (A, *10, N + 1)
      RETURN 1
      END
