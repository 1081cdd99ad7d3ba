C     STATEMENTS THE CHECKER REJECTS ALTHOUGH SOME COMPILERS TAKE THEM
      PROGRAM REJECT
      REAL A, B, C, X, IF(3), DATA(2), D
      LOGICAL L
      X = 1.0
      X = A * -B
      X = A + -B
      L = .NOT. .NOT. L
      L = A .LT. B .LT. C
      IF(1) = 2.0
      DATA(1) = 3.0
      DOUBLEPRECISION D
      GOTO10
      G O T O 10
      DO10I=1,10
      END FILE 10
      X 1 = 2.0
      L = A . LT . B
   10 FORMAT (+1PE12.4)
   20 FORMAT (F 10.2)
  1 0 CONTINUE
      END
