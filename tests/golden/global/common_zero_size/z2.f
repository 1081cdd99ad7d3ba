      SUBROUTINE Z2
      COMMON /Z/ K, L
      RETURN
      END
