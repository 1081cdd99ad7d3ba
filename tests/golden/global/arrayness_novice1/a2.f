      PROGRAM ARRS
      REAL A10(10), B20(20), C4(2,2), D(7)
      INTEGER K(10)
      CALL VEC(A10, C4, A10, A10, A10)
      CALL VEC(B20, A10, D, C4, C4)
      CALL MAT(K(2), K, A10(3), A10, A10(1))
      CALL MAT(1, K, 2.0, 3.0, A10(1))
      END
