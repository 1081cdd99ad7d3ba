      PROGRAM UNUSED
      INTEGER K
      PRINT *, 'K'
      END
