      SUBROUTINE ONE
      INTEGER I1, K1
      LOGICAL L5
      COMMON Q1(2)
      COMMON R1 /B5/ X5, L5 // I1(3) /B6/ Y6 // K1
      RETURN
      END
      SUBROUTINE TWO
      INTEGER I2
      LOGICAL L
      DOUBLE PRECISION D2
      COMMON Q2(2), R2, I2(3), D2
      COMMON /B5/ X, L /B6/ Y
      RETURN
      END
