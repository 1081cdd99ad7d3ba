      PROGRAM P
      INCLUDE 'inc1.h'
      STOP
      END
