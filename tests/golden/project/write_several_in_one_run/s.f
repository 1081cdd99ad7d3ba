      SUBROUTINE S(I)
      PRINT *, I
      END
