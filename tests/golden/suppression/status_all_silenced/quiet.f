C lintaro: ignore-file U,T
      PROGRAM Q
      INTEGER K
      REAL X
      X = 1.5
      K = X
      END
