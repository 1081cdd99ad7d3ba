      FUNCTION G4(P, Q)
      G4 = P(1)
      Q = 0.0
      END
