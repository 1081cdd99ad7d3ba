      PROGRAM ZCALL
      COMPLEX A(4), B(4), ALPHA
      DOUBLE PRECISION D, DCABS1
      DATA A, B / 8*(0.0, 0.0) /
      ALPHA = (1.0, 0.0)
      CALL ZAXPY(4, ALPHA, A, 1, B, 1)
      D = DCABS1(ALPHA)
      PRINT *, B, D
      END
