      PROGRAM CMAIN
      COMPLEX*16 Z
      DOUBLE PRECISION P
      COMMON /CB/ Z
      COMMON /PAIR/ P, Z2
      DOUBLE COMPLEX Z2
      Z = (1.0D0, 2.0D0)
      P = 1.0D0
      Z2 = P
      CALL SHOW
      END

      SUBROUTINE SHOW
      DOUBLE PRECISION D(2), E
      COMPLEX*16 W
      EQUIVALENCE (E, W)
      COMMON /CB/ D
      COMMON /PAIR/ E, F
      DOUBLE PRECISION F
      PRINT *, D(1), D(2), W
      END
