      PROGRAM P
      INCLUDE 'notes.h'
      X = 1.0 +
     &    2.0
      INCLUDE 'empty.h'
      Y = 3.0 +
     &    4.0
      END
