      FUNCTION G3(P, Q)
      G3 = P(1)
      Q = 0.0
      END
