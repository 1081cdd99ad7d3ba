      PROGRAM CODES
      INTEGER K, J
      REAL X
      K = 1 ! note
      X = 'A' + K
      K = X
      CALL LOST(K)
      END
