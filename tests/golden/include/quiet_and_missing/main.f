      PROGRAM P
      INCLUDE 'nosuch.h'
      INCLUDE 'inc1.h'
      END
