      SUBROUTINE VEC(V, W, S, T, U)
      REAL V(20), W(5,4), S, T(*), U(1)
      WRITE (6, *) V(1), W(1,1), S, T(1), U(1)
      END
      SUBROUTINE MAT(M, N, X, Y, Z)
      INTEGER M(10), N(10)
      REAL X, Y(3), Z(3)
      WRITE (6, *) M(1), N(1), X, Y(1), Z(1)
      END
