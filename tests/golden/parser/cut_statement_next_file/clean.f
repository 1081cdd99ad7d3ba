      PROGRAM CLEAN
      X = 1
      PRINT *, X
      END
