      PROGRAM P
      INCLUDE 'twice.h'
      STOP
      END
