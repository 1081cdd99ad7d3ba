      SUBROUTINE Q (I, J, X, D, C)
      DOUBLE PRECISION D
      COMPLEX C
      X = I / J * 2.0
      X = I / J
      D = I / J
      K = I / J
      K = I / J + 1
      X = X ** (I / J)
      K = (I / J) ** (I / J)
      L = I / J .GT. X
      I = X
      I = D
      I = C
      X = D
      X = C
      D = C
      D = X
      C = D
      END
