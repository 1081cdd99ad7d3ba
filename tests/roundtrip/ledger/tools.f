      SUBROUTINE OPEN(A, N)
      INTEGER N, I
      REAL A(N), T, F
      DO 10 I = 1, N
         A(I) = 0.0
   10 CONTINUE
      RETURN
      ENTRY CLOSE(T, F)
      PRINT *, T, F
      END
      SUBROUTINE APPLY(F, A, N)
      EXTERNAL F
      INTEGER N, I
      REAL A(N)
      DO 20 I = 1, N
         A(I) = F(A(I))
   20 CONTINUE
      END
      REAL FUNCTION SUMUP(A, N)
      INTEGER N, I
      REAL A(N)
      SUMUP = 0.0
      DO 30 I = 1, N
         SUMUP = SUMUP + A(I)
   30 CONTINUE
      END
      SUBROUTINE RESET
      INCLUDE 'opts.inc'
      DEBUG = .FALSE.
      END
