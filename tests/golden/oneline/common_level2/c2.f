      SUBROUTINE S
      DOUBLE PRECISION D
      INTEGER E1, E2, E3, E4
      COMMON /A/ D
      COMMON /B/ W(5)
      COMMON /E/ E1, E2, E3, E4, E5
      COMMON /G/ G1(6), G2(2,2)
      D = 1.0
      END
