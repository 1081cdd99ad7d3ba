      PROGRAM P
      INCLUDE 'tail.h'
