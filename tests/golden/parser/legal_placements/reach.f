      SUBROUTINE R1 (I, X)
      IF (I .GT. 0) THEN
         RETURN
      ELSE IF (I .LT. 0) THEN
         GO TO 10
      ELSEIF (I .EQ. 5) THEN
         GO TO 10
      ELSE
         STOP
      END IF
      X = 1.0
      DO 20 J = 1, 10
         IF (J .EQ. I) GO TO 20
         X = X + 1.0
   20 CONTINUE
      IF (X) 30, 40, 50
   30 X = 0.0
   40 X = 1.0
   50 CONTINUE
      GO TO (60, 70) I
      X = 2.0
   60 ASSIGN 70 TO L
      GO TO L (70, 80)
      X = 3.0
   70 GO TO L
   80 FORMAT (I5)
   90 X = 4.0
      GO TO 10
      DATA Y / 1.0 /
      ENTRY R2
      X = 5.0
      GO TO 10
      ENDIF
      X = 6.0
      RETURN
C     a comment before END
      END
      SUBROUTINE R3
      GOTO 10
   10 STOP
      END
      SUBROUTINE R4
      GO TO (10, 20), K
   10 CONTINUE
   20 CONTINUE
      GO TO 30
      END
      PROGRAM P5
      STOP 'done'
      END
