      SUBROUTINE T (*, *)
      CALL S (1, 2.5, 'AB', *10)
      CALL S
      CALL S ()
      L = .TRUE.
      H = 2HAB
   10 RETURN
      ENTRY E (*)
      END
      SUBROUTINE U ()
      END
      FUNCTION F ()
      F = 1
      END
