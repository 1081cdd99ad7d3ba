      SUBROUTINE FILL(GRID, N)
      INTEGER N
      REAL GRID(200, 200)
      COMMON /WIDE/ W(128, 256), V(100, 700), T(256, 256), U(3, 11, 993)
      GRID(1, 1) = W(1, 1) + V(1, 1) + T(1, 1) + U(1, 1, 1)
      CALL SPREAD(GRID, V, U, N)
      END
