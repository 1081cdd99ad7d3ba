      PROGRAM E
      INCLUDE 'defs.inc'
      PRINT *, N
      END
