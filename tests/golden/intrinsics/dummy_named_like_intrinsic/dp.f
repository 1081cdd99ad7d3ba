      INTEGER FUNCTION FF(NINT, IDON03)
      FF = NINT(IDON03) + 1
      END
      REAL FUNCTION GG(SIN, MAX, X)
      REAL MAX
      GG = SIN(X) + MAX(X, 2.0, 3)
      END
      SUBROUTINE S(SQRT, X)
      CALL SQRT(X)
      END
      SUBROUTINE T(COS, X)
      INTRINSIC COS
      X = COS(1)
      END
