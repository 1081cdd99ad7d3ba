      X = 1
      CALL S (1,
