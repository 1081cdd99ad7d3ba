      SUBROUTINE UTIL
      PRINT *, 1
      END
