C     A complex constant as the first token of every expression span,
C     and a computed GO TO after each span to show that it has ended.
      PROGRAM CTX
      COMPLEX C, C0
      CHARACTER * 8 H, H2 * 4
      REAL * 8 D1, E2
      PARAMETER (C0 = (1.0, -2.0))
      GO TO (10, 20), I
   10 C = (1.0, 2.0)
      GO TO (10, 20), I
   20 DATA C / (0.0, 1.0) /
      GO TO (10, 20), I
      IF ((1.0, 2.0) .EQ. C) GO TO (10, 20), I
      IF ((1.0, 2.0) .EQ. C) THEN
         GO TO (10, 20), I
      ELSE IF ((0.0, 1.0) .EQ. C) THEN
         GO TO (10, 20), I
      ELSEIF ((0.0, 2.0) .EQ. C) THEN
         GO TO (10, 20), I
      END IF
      DO WHILE ((1.0, 2.0) .EQ. C)
         GO TO (10, 20), I
      END DO
      DOWHILE ((1.0, 2.0) .EQ. C)
         GO TO (10, 20), I
      END DO
      CALL S ((1.0, 2.0))
      GO TO (10, 20), I
      CALL S
      GO TO (10, 20), I
      CALL S ()
      GO TO (10, 20), I
      WRITE (6, *) (1.0, 2.0)
      GO TO (10, 20), I
      WRITE (6, *)
      GO TO (10, 20), I
      PRINT *, (1.0, 2.0)
      GO TO (10, 20), I
      TYPE *, (1.0, 2.0)
      GO TO (10, 20), I
      READ (5, *) (1.0, 2.0), C
      ACCEPT *, (1.0, 2.0), C
      END
