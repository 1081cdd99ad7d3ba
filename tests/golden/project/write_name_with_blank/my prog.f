      PROGRAM MINE
      STOP
      END
