      PROGRAM USES
      REAL X, Y, Z, W, V
      CALL MODIFY(1.0, X + 1.0, 2.0, Y, Z)
      W = 0.0
      CALL MODIFY(W, W, W, W, W)
      CALL MODIFY(W, W, X, V, W)
      END
