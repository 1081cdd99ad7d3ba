      PROGRAM ERRS
      CHARACTER*4 C
      LOGICAL L
      X = 1.5E+ * 2.0
      C = ''//'AB'
      L = X .EQ 2.0
      Y = 1.0 + #2.0
      C = 'ABC
      END
