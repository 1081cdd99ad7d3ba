      SUBROUTINE R (I, J, X)
C     An unlabelled statement after GO TO; a labelled one is reached
      GO TO 10
      CONTINUE
   10 GO TO 20
   20 X = 1.0
C     A FORMAT in between does not hide it
      GO TO 30
   25 FORMAT (I5)
      X = 2.0
C     Neither IF (...) GO TO nor a computed GO TO ends the flow
   30 IF (X .GT. 0.0) GO TO 40
      X = 3.0
      GO TO (40, 50) I
      X = 4.0
C     An assigned GO TO, an arithmetic IF, STOP and RETURN do
   40 GO TO J
      X = 5.0
   50 IF (X) 60, 60, 60
      X = 6.0
   60 STOP
      X = 7.0
   65 RETURN
      X = 8.0
C     ELSE, ELSE IF, END IF and ENTRY may be reached
      IF (X .GT. 0.0) THEN
         GO TO 70
      ELSE IF (X .LT. 0.0) THEN
         GO TO 70
      ELSE
         GO TO 70
      END IF
      X = 9.0
      RETURN
      ENTRY RE
      X = 10.0
C     A statement with a syntax error counts as executable
      GO TO 70
      X = = 11.0
   70 RETURN
      END
