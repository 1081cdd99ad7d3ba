*=======================================================================
*     JACOBI -- EIGENVALUES AND EIGENVECTORS OF A REAL SYMMETRIC MATRIX
*     BY CYCLIC JACOBI ROTATIONS, WITH AN EIGENVALUE SORT.
*     COMMENT LINES IN THIS FILE BEGIN WITH AN ASTERISK.
*=======================================================================
      SUBROUTINE JACOBI (A, N, NP, D, V, NROT)
      INTEGER N, NP, NROT, NMAX
      PARAMETER (NMAX = 100)
      DOUBLE PRECISION A(NP, NP), D(NP), V(NP, NP)
      DOUBLE PRECISION B(NMAX), Z(NMAX), C, G, H, S, SM, T, TAU,
     &                 THETA, TRESH
      INTEGER I, IP, IQ, J
*     INITIALISE V TO THE IDENTITY
      DO 12 IP = 1, N
         DO 11 IQ = 1, N
            V(IP, IQ) = 0.D0
   11    CONTINUE
         V(IP, IP) = 1.D0
   12 CONTINUE
      DO 13 IP = 1, N
         B(IP) = A(IP, IP)
         D(IP) = B(IP)
         Z(IP) = 0.D0
   13 CONTINUE
      NROT = 0
      DO 24 I = 1, 50
         SM = 0.D0
         DO 15 IP = 1, N - 1
            DO 14 IQ = IP + 1, N
               SM = SM + ABS(A(IP, IQ))
   14       CONTINUE
   15    CONTINUE
*        NORMAL RETURN RELIES ON QUADRATIC CONVERGENCE TO UNDERFLOW
         IF (SM .EQ. 0.D0) RETURN
         IF (I .LT. 4) THEN
            TRESH = 0.2D0 * SM / N**2
         ELSE
            TRESH = 0.D0
         ENDIF
         DO 22 IP = 1, N - 1
            DO 21 IQ = IP + 1, N
               G = 100.D0 * ABS(A(IP, IQ))
               IF ((I .GT. 4) .AND. (ABS(D(IP)) + G .EQ. ABS(D(IP)))
     &             .AND. (ABS(D(IQ)) + G .EQ. ABS(D(IQ)))) THEN
                  A(IP, IQ) = 0.D0
               ELSE IF (ABS(A(IP, IQ)) .GT. TRESH) THEN
                  H = D(IQ) - D(IP)
                  IF (ABS(H) + G .EQ. ABS(H)) THEN
                     T = A(IP, IQ) / H
                  ELSE
                     THETA = 0.5D0 * H / A(IP, IQ)
                     T = 1.D0 / (ABS(THETA) + SQRT(1.D0 + THETA**2))
                     IF (THETA .LT. 0.D0) T = -T
                  ENDIF
                  C = 1.D0 / SQRT(1 + T**2)
                  S = T * C
                  TAU = S / (1.D0 + C)
                  H = T * A(IP, IQ)
                  Z(IP) = Z(IP) - H
                  Z(IQ) = Z(IQ) + H
                  D(IP) = D(IP) - H
                  D(IQ) = D(IQ) + H
                  A(IP, IQ) = 0.D0
                  DO 16 J = 1, IP - 1
                     G = A(J, IP)
                     H = A(J, IQ)
                     A(J, IP) = G - S * (H + G * TAU)
                     A(J, IQ) = H + S * (G - H * TAU)
   16             CONTINUE
                  DO 17 J = IP + 1, IQ - 1
                     G = A(IP, J)
                     H = A(J, IQ)
                     A(IP, J) = G - S * (H + G * TAU)
                     A(J, IQ) = H + S * (G - H * TAU)
   17             CONTINUE
                  DO 18 J = IQ + 1, N
                     G = A(IP, J)
                     H = A(IQ, J)
                     A(IP, J) = G - S * (H + G * TAU)
                     A(IQ, J) = H + S * (G - H * TAU)
   18             CONTINUE
                  DO 19 J = 1, N
                     G = V(J, IP)
                     H = V(J, IQ)
                     V(J, IP) = G - S * (H + G * TAU)
                     V(J, IQ) = H + S * (G - H * TAU)
   19             CONTINUE
                  NROT = NROT + 1
               ENDIF
   21       CONTINUE
   22    CONTINUE
         DO 23 IP = 1, N
            B(IP) = B(IP) + Z(IP)
            D(IP) = B(IP)
            Z(IP) = 0.D0
   23    CONTINUE
   24 CONTINUE
      PAUSE 'TOO MANY ITERATIONS IN JACOBI'
      RETURN
      END
*
      SUBROUTINE EIGSRT (D, V, N, NP)
*     SORT EIGENVALUES INTO DESCENDING ORDER, MOVING THE VECTORS ALONG
      INTEGER N, NP, I, J, K
      DOUBLE PRECISION D(NP), V(NP, NP), P
      DO 13 I = 1, N - 1
         K = I
         P = D(I)
         DO 11 J = I + 1, N
            IF (D(J) .GE. P) THEN
               K = J
               P = D(J)
            ENDIF
   11    CONTINUE
         IF (K .NE. I) THEN
            D(K) = D(I)
            D(I) = P
            DO 12 J = 1, N
               P = V(J, I)
               V(J, I) = V(J, K)
               V(J, K) = P
   12       CONTINUE
         ENDIF
   13 CONTINUE
      RETURN
      END
*
      PROGRAM EIGTST
      INTEGER NP, N, I, J, NROT
      PARAMETER (NP = 10)
      DOUBLE PRECISION A(NP, NP), D(NP), V(NP, NP), E(NP, NP)
      DOUBLE PRECISION RES, SUM
      N = 5
*     A SYMMETRIC TEST MATRIX: THE INVERSE HILBERT-LIKE FORM
      DO 11 I = 1, N
         DO 10 J = 1, N
            A(I, J) = DBLE(MIN(I, J))
            E(I, J) = A(I, J)
   10    CONTINUE
   11 CONTINUE
      CALL JACOBI (A, N, NP, D, V, NROT)
      CALL EIGSRT (D, V, N, NP)
      WRITE (6, '(/1X, A, I3)') 'ROTATIONS:', NROT
      WRITE (6, '(1X, A, 5F12.6)') 'EIGENVALUES:', (D(I), I = 1, N)
*     RESIDUAL OF E*V - V*D, COLUMN BY COLUMN
      RES = 0.D0
      DO 14 J = 1, N
         DO 13 I = 1, N
            SUM = -D(J) * V(I, J)
            DO 12 NROT = 1, N
   12       SUM = SUM + E(I, NROT) * V(NROT, J)
            RES = MAX(RES, ABS(SUM))
   13    CONTINUE
   14 CONTINUE
      WRITE (6, 100) RES
  100 FORMAT (1X, 'MAXIMUM RESIDUAL', 1PD12.3)
      END
