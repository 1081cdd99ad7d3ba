      SUBROUTINE SUB (A, B, E)
      DIMENSION A(300, 300), B(40000), E(-5:5)
      A(1, 1) = B(1) + E(0)
      END
      PROGRAM P
      DIMENSION X(10, 10), Y(100), Z(12)
      CALL SUB (X, Y, Z)
      END
