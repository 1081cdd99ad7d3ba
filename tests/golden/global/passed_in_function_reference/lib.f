      REAL FUNCTION APPLY(F, X)
      EXTERNAL F
      APPLY = F(X)
      END
      REAL FUNCTION TWICE(X)
      TWICE = 2.0 * X
      END
      REAL FUNCTION HALF(X)
      HALF = 0.5 * X
      END
