      PROGRAM WARN
      CHARACTER*2 C
      C = ''
      PRINT *, C
      END
