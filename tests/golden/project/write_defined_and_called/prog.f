      PROGRAM DRIVE
      REAL X, Y
      X = 2.0
      CALL SCALE(X, 3)
      Y = TWICE(X)
      PRINT *, Y
      END
      SUBROUTINE SCALE(A, N)
      REAL A
      INTEGER N
      A = A * REAL(N)
      END
      REAL FUNCTION TWICE(B)
      REAL B
      TWICE = 2.0 * B
      END
