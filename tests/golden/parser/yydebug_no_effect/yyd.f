      X = = 1
      GO TO 10
      Y = 2
   10 CONTINUE
      END
