      SUBROUTINE MIX (A, N, FUN)
      DIMENSION A(N), W(10, 10)
      INTEGER FUN
      COMMON /BLK/ C1, C2
      EXTERNAL FUN, SUBX
      INTRINSIC SQRT
      STF(Z) = Z * 2.0
      W(1, 1) = SQRT (A(1)) + FUN (N)
      CALL SUBX (W, STF (C1))
      X = GFUN (W(2, 2), A)
      CALL SUBY (X)
      C2 = X
      END
