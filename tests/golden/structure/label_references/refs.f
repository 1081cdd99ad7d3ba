      PROGRAM REFS
      INTEGER I, L
      REAL X
      I = 1
      X = 1.0
      IF (X .GT. 2.0) GO TO 901
      GO TO (902, 10) I
      ASSIGN 903 TO L
      READ (5, 907, ERR=908, END=909) X
      WRITE (6, FMT=910) X
      PRINT 911, X
      READ 912, X
      CALL SUB(X, *913)
      IF (X) 905, 10, 20
   10 GO TO L, (904, 20)
   20 CONTINUE
      DO 906 I = 1, 2
      END
