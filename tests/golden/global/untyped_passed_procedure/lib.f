      REAL FUNCTION F(H)
      EXTERNAL H
      F = H(1.0)
      END
      SUBROUTINE QUAD(H, A, B)
      EXTERNAL H
      A = H(1.0)
      B = H(2.0)
      END
      SUBROUTINE INTEG(FN, C)
      EXTERNAL FN
      CALL QUAD(FN, C, D)
      C = C + D
      END
      REAL FUNCTION G(X)
      G = X * X
      END
      REAL FUNCTION K(X)
      K = X + 1.0
      END
