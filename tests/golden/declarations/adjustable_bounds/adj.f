      SUBROUTINE SHIFT(N, A, B, C, E, D, F)
      INTEGER N
      REAL A(N:3), B(2:N), C(N, 2:5), E(2:N, 3), D(2:5), F(4)
      A(3) = B(2) + C(1, 2) + E(2, 1) + D(2) + F(1)
      END
      SUBROUTINE CALLER(M, G)
      INTEGER M
      REAL X(10), Y(10), Z(3, 4), U(5, 3), W(6), G(M:2)
      CALL SHIFT(M, X, Y, Z, U, W, G)
      END
