      PROGRAM P
      INCLUDE 'nosuch.h'
      INCLUDE 'inner.h'
      PRINT *, X
      END
