      PROGRAM P
      EXTERNAL Q
      REAL (1)
      INTRINSIC REAL
      Q(Z, K) = Z
      X = REAL(1) + Q(2.0, 3)
      PRINT *, X
      END
      FUNCTION Q (A, I)
      Q = A + I
      END
