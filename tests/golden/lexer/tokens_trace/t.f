      PROGRAM TOK
      INTEGER I
      CHARACTER*4 C
      DOUBLE PRECISION D
      I = 1 000 + 2
      X = .5E1 + 2.
      D = 1.5D-3
      C = 'IT''S'
      IF (X .GE. 2.5 .AND. .NOT. .FALSE.) I = I**2
      GO TO 10
   10 CONTINUE
      END
