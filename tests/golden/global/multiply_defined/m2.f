      SUBROUTINE SUB(I)
      INTEGER I
      WRITE (6, *) I
      END
      SUBROUTINE TWICE
      RETURN
      END
      REAL FUNCTION FTWO()
      FTWO = 1.0
      END
