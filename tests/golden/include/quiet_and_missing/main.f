      PROGRAM P
      INCLUDE 'nosuch.h'
      INCLUDE '.'
      INCLUDE 'inc1.h'
      END
