      PROGRAM ENV
      INTEGER N
      CHARACTER*2 C
      C = ''
      PRINT *, C
      END
