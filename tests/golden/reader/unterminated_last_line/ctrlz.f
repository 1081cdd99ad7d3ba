      SUBROUTINE T
      PRINT *, 'T'
      END