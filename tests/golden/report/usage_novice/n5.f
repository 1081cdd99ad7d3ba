      FUNCTION G5(P, Q)
      G5 = P(1)
      Q = 0.0
      END
