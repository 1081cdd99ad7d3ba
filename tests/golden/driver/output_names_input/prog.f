      PROGRAM HELLO
      PRINT *, 'HELLO'
      END
