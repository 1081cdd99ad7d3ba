      SUBROUTINE TWO
      EXTERNAL FEXT
      Y = FARR(1) + FEXT(2)
      CALL LATER(Y)
      END
      SUBROUTINE THREE
      Z = FEXT(3)
      CALL TWO
      CALL ONE
      WRITE (6, *) Z
      END
