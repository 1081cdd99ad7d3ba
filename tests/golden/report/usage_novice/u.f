      PROGRAM MAIN
      INTEGER K
      REAL Y, Z, W
      COMMON /C1/ CV
      X = 1.0
      W = Y + Z
      Z = 2.0
      CALL SUB(W, 3)
      V = FUN(W)
      WRITE (6, *) V, CV
      END
      SUBROUTINE SUB(A, N)
      INTEGER N, M
      A = 1.0
      END
      FUNCTION FUN(B)
      COMMON /C1/ CV
      CV = B
      B = 0.0
      FUN = 1.0
      END
      SUBROUTINE ARR(D, I)
      INTEGER I
      E = D(I)
      WRITE (6, *) E
      END
