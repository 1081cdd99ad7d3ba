      SUBROUTINE SUB(I)
      INTEGER I
      WRITE (6, *) I
      END
      SUBROUTINE TWICE
      RETURN
      END
      INTEGER FUNCTION FTWO()
      FTWO = 1
      END
