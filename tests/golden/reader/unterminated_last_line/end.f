      PROGRAM E
      CALL S(1.0)
      CALL T
      CALL U
      END