C     The solver: it expects a real tolerance and an iteration count,
C     and its COMMON block is laid out differently.
      SUBROUTINE SOLVE (T, N, TOL, MAXIT)
      INTEGER N, MAXIT, I, K
      REAL T(N), TOL, OLD, DIFF
      COMMON /GRID/ NPTS, T2(50)
      DO 20 K = 1, MAXIT
         DIFF = 0.0
         DO 10 I = 2, N - 1
            OLD = T(I)
            T(I) = 0.5 * (T(I-1) + T(I+1))
            DIFF = MAX(DIFF, ABS(T(I) - OLD))
   10    CONTINUE
         IF (DIFF .LT. TOL) RETURN
   20 CONTINUE
      END
      SUBROUTINE REPORT (T, N)
      REAL T(N)
      PRINT *, T(1), T(N)
      END
