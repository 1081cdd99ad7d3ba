      IMPLICIT NONE
      IMPLICIT REAL (A-H)
      STOP
      END
      IMPLICIT REAL (A-H)
      IMPLICIT NONE
      IMPLICIT FOO
      STOP
      END
      IMPLICIT DOUBLE PRECISION (D), REAL * 8 (X-Z), CHARACTER * 4 (C)
      IMPLICIT NONE
      COMMON /B/ X Y
      COMMON /B/ X,
      COMMON X, /B/ Y
      COMMON X /B/ Y
      COMMON A, B,
      COMMON // X /B/ Y, Z, // W
      STOP
      END
