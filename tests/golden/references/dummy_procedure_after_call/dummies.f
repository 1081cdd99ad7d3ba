      SUBROUTINE S (X)
      EXTERNAL U
      COMMON /B1/ Y
      CALL F (X)
      CALL G (X)
      RETURN
      ENTRY E (X, F, U)
      END
      PROGRAM P
      EXTERNAL H
      COMMON /B1/ Y
      CALL S (1.0)
      CALL E (2.0, H, H)
      CALL G (3.0)
      END
