      PROGRAM MAIN
      REAL X
      INTEGER I
      X = 1.0
      CALL SOLVE(X, 2)
      I = 2
      WRITE (6, *) X, I
      END
