      PROGRAM P
      INCLUDE 'self.h'
      STOP
      END
