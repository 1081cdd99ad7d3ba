C     a main program without PROGRAM
      X = 1.0
      CALL S1 (X)
      INTEGER FUNCTION IF1 (I)
      IF1 = I
      END
      SUBROUTINE S1 (A)
      A = 2.0
      RETURN
      REAL*8 FUNCTION RF (X)
      RF = X
      GO TO 10
      CHARACTER*(*) FUNCTION CF (S)
      CF = S
      DOUBLE PRECISION FUNCTION DF (X)
      END
      BLOCK DATA BD
      COMMON /C/ Y
      PROGRAM P
      INTEGER I
      BLOCK DATA
      DATA Z / 1.0 /
   99 END
      SUBROUTINE S9
      X = 1.0
C     trailing comment
