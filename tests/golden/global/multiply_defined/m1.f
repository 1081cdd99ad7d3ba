      PROGRAM MAIN
      CALL SUB(1)
      CALL UNDEF
      END
      SUBROUTINE SUB(X)
      WRITE (6, *) X
      END
