      BLOCK DATA BD
      PARAMETER (NP = 3)
      DIMENSION A(10), B(10)
      DATA X / N * 0.0 /, Y / M /
      DATA Z / NP * 1.0 /, W / N * 2.0 /
      DATA (A(I), B(I), I = 1, 10) / 20 * 0.0 /
      END
