      INCLUDE 'inc1.h'
10    STOP
      END
