      SUBROUTINE SUB(I)
      INTEGER I
      WRITE (6, *) I
      END
      SUBROUTINE TWICE
      RETURN
      END
