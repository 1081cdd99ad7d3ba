      PROGRAM P
      PRINT *, 'A	B'
      END
