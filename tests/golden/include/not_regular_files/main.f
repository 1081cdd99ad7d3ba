      PROGRAM P
      INCLUDE '/dev/zero'
      INCLUDE '/dev/null'
      X = 1
      PRINT *, X
      END
