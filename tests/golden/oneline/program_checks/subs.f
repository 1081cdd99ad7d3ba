      SUBROUTINE SUB1(A, B, C, M)
      REAL A, B(5), C
      INTEGER M
      C = A + B(1)
      M = M + 1
      END
      SUBROUTINE SUB2(J)
      INTEGER J
      J = 1
      END
      REAL FUNCTION IFN(X)
      IFN = X
      END
      SUBROUTINE MANY(A, B, C, D)
      A = B + C + D
      END
      SUBROUTINE ARRS(P, Q)
      REAL P(20), Q(3)
      P(1) = Q(1)
      END
      SUBROUTINE FUNARG(F)
      Y = F(1)
      PRINT *, Y
      END
      SUBROUTINE NOCALL
      END
