      PROGRAM P
      STOP
      END
