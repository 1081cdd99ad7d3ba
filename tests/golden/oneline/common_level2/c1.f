      PROGRAM MAIN
      COMMON /A/ X, Y
      COMMON /B/ Z(10)
      COMMON /E/ E1, E2, E3, E4, E5
      COMMON /G/ G1(2,3), G2(4)
      SAVE /NONE/
      X = 1.0
      END
