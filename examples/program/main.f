C     A small program in two files: the main program calls a solver
C     written in the other file, and the two disagree about it.
      PROGRAM HEAT
      INTEGER N, ITER
      REAL T(50), TOL, RESID
      COMMON /GRID/ T, N
      N = 50
      CALL INIT (T, N)
C     The solver is called with an integer tolerance and one argument
C     short; TOL is printed but never given a value.
      CALL SOLVE (T, N, 1)
      WRITE (6, 100) T(1), TOL
  100 FORMAT (1X, 2F10.4)
      END
      SUBROUTINE INIT (T, N)
      INTEGER N, I
      REAL T(N)
      DO 10 I = 1, N
         T(I) = 0.0
   10 CONTINUE
      T(1) = 100.0
      END
