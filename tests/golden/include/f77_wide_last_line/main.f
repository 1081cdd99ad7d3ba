      PROGRAM P
      INCLUDE 'wide.h'
      STOP
      END
