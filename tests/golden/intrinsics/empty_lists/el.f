      SUBROUTINE EL
      INTRINSIC SIN
      X = SIN ()
      CALL SIN ()
      END
