      PROGRAM LATE
      X = 1.0
      IF (X .GT. 0.0) GO TO 30
      IF (X .LT. 0.0) GO TO 10
   10 FORMAT (F5.1)
      GO TO 40
   20 PRINT 10, X
   30 CONTINUE
      GO TO 30
      END
