      SUBROUTINE FOLD (A, B, C, D, E)
      PARAMETER (M = 2 ** 10, K = 2 ** (-1), L = 10 / 0)
      PARAMETER (N = 300 * 300, NN = -7 / 2, NX = 5 .AND. 3)
      DIMENSION A(M), B(N), C(K + 1), D(L + 2, NN + 5), E(NX, -NN)
      END
