      SUBROUTINE Z1
      COMMON /Z/ ZZ(0:-1), J
      RETURN
      END
