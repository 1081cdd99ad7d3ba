      SUBROUTINE OPS (I, J, X, D, C, L, S)
      DOUBLE PRECISION D
      COMPLEX C
      LOGICAL L
      CHARACTER*8 S
      X = I + X * D
      X = D + C
      X = I + L
      X = (I + L) * 2
      L = L .EQ. L
      L = I .AND. J
      L = .NOT. I
      L = .NOT. X
      S = S // S
      S = S // X
      L = S .LT. S
      L = I .GT. 2HAB
      I = 2HAB
      X = 2HAB
      L = 1HT
      CALL OTHER (I + OPS)
      X = -OPS
      END
