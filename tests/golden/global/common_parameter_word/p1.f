      SUBROUTINE P1
      INTEGER N
      PARAMETER (N = 5)
      COMMON /PC/ N, X
      CALL P3(N, X)
      END
