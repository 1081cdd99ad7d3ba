      PROGRAM BLANKS
      INCLUDE 'my defs.h'
      X = 1.0
      CALL NOWHERE(X)
      END
