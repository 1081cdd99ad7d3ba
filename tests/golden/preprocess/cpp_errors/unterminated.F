      PROGRAM U
#if 1
      X = 1.0
      PRINT *, X
      END
