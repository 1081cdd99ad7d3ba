      PROGRAM P
      COMMON /B/ V
      WRITE (6, *) V
      END
      BLOCK DATA INIT
      COMMON /B/ V
      DATA V /1.0/
      END
      SUBROUTINE ORPHAN
      RETURN
      END
      BLOCK DATA
      COMMON /B/ W
      END
