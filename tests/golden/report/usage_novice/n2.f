      FUNCTION G2(P, Q)
      G2 = P(1)
      Q = 0.0
      END
