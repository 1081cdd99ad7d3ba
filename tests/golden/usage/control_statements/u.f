      SUBROUTINE CTL (N, L)
      LOGICAL L, LB, LE, LW, LU
      SF(SA) = SA + SQ
      IF (L) GO TO 10
      IF (LB) THEN
         X1 = 1.0
      ELSE IF (LE) THEN
         X1 = 2.0
      END IF
   10 Y = JD
      DO 20 JD = 1, N
      DO 20 K = 1, JD
   20 CONTINUE
      DO WHILE (LW)
         SQ = SF(X1)
      END DO
      ASSIGN 30 TO LAB
      GO TO LAB
   30 ASSIGN 40 TO LSET
   40 ASSIGN 50 TO X2
      GO TO X2
   50 CALL SUB (CV, FN (FV))
      Y = CV
      PAUSE NP
      STOP NS
      END
      FUNCTION FE (A)
      FE = A
      RETURN
      ENTRY EE (B, C)
      EE = B
      ENTRY EN
      END
      SUBROUTINE RING (A)
      DIMENSION A(3)
      EQUIVALENCE (I, J), (K, L)
      WRITE (6, *) (A(I), I = 1, 3)
      DO 10 K = 1, 3
   10 CONTINUE
      END
