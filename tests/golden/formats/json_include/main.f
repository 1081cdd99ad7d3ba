      PROGRAM P
      INCLUDE 'a.inc'
      PRINT *, X
      END
