      SUBROUTINE IC (I, J, X, Y, C, S)
      COMPLEX C
      CHARACTER*4 S
      INTRINSIC SIN, COS
      EXTERNAL SQRT
      X = ABS (X, Y)
      K = MAX (1)
      X = SIN (I)
      X = MAX (1, 2.0)
      K = MOD (S, 2)
      C = CMPLX (X)
      C = CMPLX (X, Y)
      C = CMPLX (X, Y, X)
      K = MOD (I, J)
      K = MOD (X, Y)
      X = ABS (C)
      K = ABS (C)
      X = DPROD (X, Y)
      X = MAX (X, Y, 1.0)
      CALL SIN
      CALL QUAD (COS)
      X = COS (1)
      X = SQRT (I)
      END
