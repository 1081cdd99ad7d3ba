      PROGRAM MAIN
      X = F (1.0) + G (2.0)
      CALL S (X)
      CALL T (X)
      END
      FUNCTION F (A)
      ENTRY G (A)
      DIMENSION F(3), G(4)
      F = A
      G = A
      END
      SUBROUTINE S (B)
      ENTRY T (B)
      DIMENSION T(2)
      B = 0.0
      END
