      PROGRAM MAIN
      REAL ARR(10), V
      INTEGER N
      CALL SUB1(ARR, V, 1.0, N)
      CALL SUB2(N, N)
      N = IFN(V)
      CALL MISSNG(N)
      V = UNDEF(N)
      CALL MANY(1, 2, 3, 4)
      CALL ARRS(ARR, ARR(2))
      CALL FUNARG(ARR)
      END
      SUBROUTINE SUB2(I)
      INTEGER I
      I = 0
      END
