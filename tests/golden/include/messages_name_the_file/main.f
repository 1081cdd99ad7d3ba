      PROGRAM P
      INCLUDE 'inc2.h'
      STOP
C gap
     & 1
      END
