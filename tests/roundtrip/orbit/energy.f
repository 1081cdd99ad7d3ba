      DOUBLE PRECISION FUNCTION ENERGY(S)
      REAL S(6)
      ENERGY = 0.5D0 * (S(4)**2 + S(5)**2 + S(6)**2)
      END
      SUBROUTINE REPORT(X, SCALE)
      REAL X, SCALE
      COMMON WORK(4)
      SCALE = SCALE * 2.0
      PRINT *, X * SCALE, WORK(4)
      END
