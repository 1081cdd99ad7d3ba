      SUBROUTINE U
      INCLUDE 'last.h'
      PRINT *, X
      END
