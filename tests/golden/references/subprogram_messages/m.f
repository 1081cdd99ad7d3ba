      PROGRAM P
      ENTRY PE
      X = 1.0
      RETURN
      END
      BLOCK DATA BD
      ENTRY BDE
      END
      FUNCTION F (A)
      ENTRY G (A)
      IF (A .GT. 0.0) RETURN
      G = A
      IF (A .LT. 0.0) RETURN
      F = A
      RETURN
      END
      INTEGER FUNCTION H ()
   10 END
      SUBROUTINE S
      ENTRY T
      RETURN
      END
      ENTRY E2
      END
