      PROGRAM BITS
      INTEGER I, J, K, M(4)
      LOGICAL L
      REAL X
      I = 12
      J = 10
      X = 1.0
      K = IAND(I, J) + IOR(I, J) + IEOR(I, J) + NOT(I)
      K = ISHFT(I, 2) + ISHFTC(I, 3, 8) + IBITS(I, 1, 2)
      L = BTEST(I, 3)
      K = IBSET(K, 0) + IBCLR(K, 1)
      CALL MVBITS(I, 0, 4, K, 2)
      M(1) = IAND(I)
      M(2) = IOR(I, X)
      M(3) = NOT(L)
      M(4) = ISHFTC(I, 3)
      L = IBITS(I, 1, 2, 3) .EQ. 0
      X = BTEST(I, 1)
      CALL MVBITS(I, 0, 4, K)
      CALL MVBITS(X, 0, 4, K, 2.0)
      K = MVBITS(I, 0, 4, K, 2)
      IF (L .AND. BTEST(J, 1)) PRINT *, M, K, X
      END
