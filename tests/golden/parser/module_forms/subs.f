      SUBROUTINE S1 (A, B)
C     only specifications, then RETURN
      REAL A, B
      RETURN
      END
      INTEGER FUNCTION IF1 (I)
      IF1 = I
      END
      REAL*8 FUNCTION RF (X)
      DOUBLE PRECISION X
      RF = X
      RETURN
      END
      CHARACTER*(*) FUNCTION CF (S)
      CHARACTER*(*) S
      CF = S
      END
      DOUBLE PRECISION FUNCTION DF ()
      DF = 1.0D0
      END
      LOGICAL FUNCTION LF
      LF = .TRUE.
      END
      COMPLEX FUNCTION CXF (Z)
      CXF = Z
      END
      CHARACTER*8 FUNCTION C8 (N)
      C8 = 'ABCDEFGH'
      END
      CHARACTER FUNCTION C1 (N)
      C1 = 'A'
      END
      BLOCK DATA BD1
      COMMON /C1/ P, Q
      DATA P, Q / 1.0, 2.0 /
      END
      BLOCK DATA
      COMMON /C2/ R
      SAVE /C2/
      DATA R / 3.0 /
      END
      SUBROUTINE S2
      GO TO 20
   20 RETURN
   50 END
      INTEGER*2 FUNCTION I2F (J)
      I2F = J
      END
      CHARACTER*(8) FUNCTION C8B (N)
      C8B = 'X'
      END
      REAL FUNCTION RF2 (X, Y)
      RF2 = X + Y
      END
      SUBROUTINE S3 (*, *)
      RETURN 1
      END
      FUNCTION UF (X)
      UF = X
      END
C     trailing comment after the last END
C     and another
