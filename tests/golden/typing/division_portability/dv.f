      SUBROUTINE DV (A, B, N)
      PARAMETER (M = 4)
      X = A / B
      X = A / 2
      X = A / 0
      X = A / M
      X = A / (B + 1.0)
      X = A / (2 * M)
      K = N / 0
      IH = 4HABCD
      IF (IH .EQ. 2HAB) RETURN
      END
