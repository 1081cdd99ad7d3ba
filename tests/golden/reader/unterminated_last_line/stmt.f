      SUBROUTINE S(A)
      X = A
      PRINT *, X