      SUBROUTINE S1
      COMMON /A/ X, Y
      COMMON /D/ DD
      DOUBLE PRECISION DD
      COMMON /L/ XL(10)
      COMMON /F/ I1, I2, I3, I4, I5
      INTEGER WB
      COMMON /W/ WA(3), WB
      COMMON /G/ G1(2), G2(2), G3(2)
      SAVE /NONE/
      RETURN
      END
