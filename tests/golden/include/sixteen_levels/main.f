      PROGRAM P
      INCLUDE 'l1.h'
      STOP
      END
