C comment
     &CONTINUE
      STOP
      END
