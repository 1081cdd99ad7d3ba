      PROGRAM P
      PRINT *, 1
      END
