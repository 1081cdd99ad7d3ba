      SUBROUTINE S(X, N)
      INTEGER N
      REAL X(10)
      COMMON /S/ C
      CALL T(X, N)
      CALL T(C, 1)
      END
