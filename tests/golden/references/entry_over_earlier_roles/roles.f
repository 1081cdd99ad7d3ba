      SUBROUTINE S (A)
      DIMENSION D(10)
      INTRINSIC SQRT
      G(Y) = Y
      CALL H
      ENTRY D
      ENTRY SQRT
      ENTRY G
      ENTRY H
      ENTRY A
      ENTRY E (E)
      ENTRY T (S)
      END
      FUNCTION F (F)
      END
      PROGRAM P
      CALL H (1.0)
      END
