      X = 1
      END
      SUBROUTINE A
      INTEGER I
      SUBROUTINE B
      CALL A
      REAL FUNCTION F (X)
      F = X
      END
      BLOCK DATA BD
      COMMON /C/ Y
      DATA Y / 1.0 /
      END
      BLOCK DATA
      COMMON /D/ Z
      DATA Z / 2.0 /
      END
      SUBROUTINE 5
      END
      PROGRAM P
      STOP
      PROGRAM Q
      STOP
      BLOCK DATA B2
      COMMON /E/ W
