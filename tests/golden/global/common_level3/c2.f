      SUBROUTINE S2
      COMMON /A/ Z(2)
      COMMON /D/ X, Y
      COMMON /L/ YL(5)
      COMMON /F/ R1, R2, R3, R4, R5
      COMMON /W/ WC(2), WD(2), K
      COMMON /G/ H1, H2, H3
      RETURN
      END
