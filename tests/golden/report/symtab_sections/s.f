      FUNCTION TOTAL(A, N)
      INTEGER N, I, ICOUNT
      REAL A(N), W(2,3)
      COMMON /STATISTICS1/ CNT, SUMS(10)
      COMMON BL
      SQ(X) = X * X
      TOTAL = 0.0
      AVERAGE = 0.0
      DO 10 I = 1, N
         TOTAL = TOTAL + SQ(A(I)) + ABS(A(I)) + VMAX(A, N)
   10 CONTINUE
      CALL REPORT(TOTAL, ICOUNT(N))
      CALL CLEANUPROUTINE
      RETURN
      ENTRY AVERAGE(A, N)
      AVERAGE = TOTAL / N
      W(1,1) = BL
      RETURN
      END
      REAL V(5)
      DATA V /1.0, 2.0, 3.0, 4.0, 5.0/
      T = TOTAL(V, 5) + AVERAGE(V, 5)
      PRINT *, T
      END
