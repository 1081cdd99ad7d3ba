      SUBROUTINE P2
      COMMON /PC/ M, Y
      CALL P3(M, Y)
      END
