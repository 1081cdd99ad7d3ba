      PROGRAM MAIN
      INCLUDE 'blk.inc'
      REAL LONGNAME
      LONGNAME = 1.0 ! set
      TOTAL = LONGNAME                                                  + 'A'
      END
