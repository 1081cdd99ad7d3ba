      SUBROUTINE SETUP(S, N)
      INTEGER N, I
      REAL S(N)
      DO 10 I = 1, N
         S(I) = 0.0
   10 CONTINUE
      END
      SUBROUTINE ADVANCE(S, N, DT)
      REAL S(6), DT
      INTEGER N, K
      COMMON /CONST/ GM, RE, J2
      DO 20 K = 1, N
         S(1) = S(1) + DT * S(4) * GM
   20 CONTINUE
      END
      SUBROUTINE SPARE
      PRINT *, 'SPARE'
      END
