      SUBROUTINE SC (A, B, N)
      DIMENSION A(10), B(N, *), D(3)
      COMMON /W/ C(2, 3, 4)
      EQUIVALENCE (D(1, 1), Y)
      DATA (D(I, 1), I = 1, 3) / 3 * 0.0 /
      A(1, 2) = 0.0
      X = B(1) + C(1, 2, 3) + C(1, 2)
      B(1, 2) = A(N) + X + Y
      END
