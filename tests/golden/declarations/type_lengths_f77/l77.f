      REAL * 8 FUNCTION R8F (S)
      IMPLICIT REAL * 8 (X), CHARACTER * 4 (C)
      CHARACTER * 8 S, T * 2
      DOUBLE PRECISION D
      COMPLEX * 8 Z
      R8F = 1.0
      END
