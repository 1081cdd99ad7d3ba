      PROGRAM P
      INCLUDE 'nosuch.h'
      STOP
      END
