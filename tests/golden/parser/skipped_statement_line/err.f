      SUBROUTINE E
      GO TO 10
      X = 1 +
   10 CONTINUE
      GO TO 20
      Y = (1 +
     1   2
   20 CONTINUE
      END
