C     SPECIAL -- SPECIAL FUNCTIONS BY RATIONAL AND POLYNOMIAL
C     APPROXIMATION: BESSEL J0 AND Y0, THE ERROR FUNCTION, LOG GAMMA,
C     AND THE INCOMPLETE GAMMA FUNCTION BY SERIES AND CONTINUED
C     FRACTION.  COEFFICIENTS ARE HELD IN DATA STATEMENTS.
C
      DOUBLE PRECISION FUNCTION BESSJ0 (X)
      DOUBLE PRECISION X, AX, XX, Z, Y
      DOUBLE PRECISION P1, P2, P3, P4, P5, Q1, Q2, Q3, Q4, Q5,
     *     R1, R2, R3, R4, R5, R6, S1, S2, S3, S4, S5, S6
      SAVE P1, P2, P3, P4, P5, Q1, Q2, Q3, Q4, Q5, R1, R2, R3, R4,
     *     R5, R6, S1, S2, S3, S4, S5, S6
      DATA P1, P2, P3, P4, P5 / 1.D0, -.1098628627D-2, .2734510407D-4,
     *     -.2073370639D-5, .2093887211D-6 /
      DATA Q1, Q2, Q3, Q4, Q5 / -.1562499995D-1, .1430488765D-3,
     *     -.6911147651D-5, .7621095161D-6, -.934945152D-7 /
      DATA R1, R2, R3, R4, R5, R6 / 57568490574.D0, -13362590354.D0,
     *     651619640.7D0, -11214424.18D0, 77392.33017D0,
     *     -184.9052456D0 /
      DATA S1, S2, S3, S4, S5, S6 / 57568490411.D0, 1029532985.D0,
     *     9494680.718D0, 59272.64853D0, 267.8532712D0, 1.D0 /
      IF (ABS(X) .LT. 8.D0) THEN
         Y = X**2
         BESSJ0 = (R1 + Y*(R2 + Y*(R3 + Y*(R4 + Y*(R5 + Y*R6)))))
     *          / (S1 + Y*(S2 + Y*(S3 + Y*(S4 + Y*(S5 + Y*S6)))))
      ELSE
         AX = ABS(X)
         Z = 8.D0 / AX
         Y = Z**2
         XX = AX - .785398164D0
         BESSJ0 = SQRT(.636619772D0 / AX) * (COS(XX) * (P1 + Y*(P2 +
     *            Y*(P3 + Y*(P4 + Y*P5)))) - Z * SIN(XX) * (Q1 +
     *            Y*(Q2 + Y*(Q3 + Y*(Q4 + Y*Q5)))))
      ENDIF
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION GAMMLN (XX)
      DOUBLE PRECISION XX, SER, STP, TMP, X, Y, COF(6)
      INTEGER J
      SAVE COF, STP
      DATA COF, STP / 76.18009172947146D0, -86.50532032941677D0,
     *     24.01409824083091D0, -1.231739572450155D0,
     *     .1208650973866179D-2, -.5395239384953D-5,
     *     2.5066282746310005D0 /
      X = XX
      Y = X
      TMP = X + 5.5D0
      TMP = (X + 0.5D0) * LOG(TMP) - TMP
      SER = 1.000000000190015D0
      DO 11 J = 1, 6
         Y = Y + 1.D0
         SER = SER + COF(J) / Y
   11 CONTINUE
      GAMMLN = TMP + LOG(STP * SER / X)
      END
C
      SUBROUTINE GSER (GAMSER, A, X, GLN)
      INTEGER ITMAX, N
      DOUBLE PRECISION A, GAMSER, GLN, X, EPS, AP, DEL, SUM, GAMMLN
      PARAMETER (ITMAX = 100, EPS = 3.D-7)
      GLN = GAMMLN(A)
      IF (X .LE. 0.D0) THEN
         IF (X .LT. 0.D0) PAUSE 'X < 0 IN GSER'
         GAMSER = 0.D0
         RETURN
      ENDIF
      AP = A
      SUM = 1.D0 / A
      DEL = SUM
      DO 11 N = 1, ITMAX
         AP = AP + 1.D0
         DEL = DEL * X / AP
         SUM = SUM + DEL
         IF (ABS(DEL) .LT. ABS(SUM) * EPS) GO TO 1
   11 CONTINUE
      PAUSE 'A TOO LARGE, ITMAX TOO SMALL IN GSER'
    1 GAMSER = SUM * EXP(-X + A * LOG(X) - GLN)
      RETURN
      END
C
      SUBROUTINE GCF (GAMMCF, A, X, GLN)
      INTEGER ITMAX, I
      DOUBLE PRECISION A, GAMMCF, GLN, X, EPS, FPMIN, AN, B, C, D,
     *     DEL, H, GAMMLN
      PARAMETER (ITMAX = 100, EPS = 3.D-7, FPMIN = 1.D-30)
      GLN = GAMMLN(A)
      B = X + 1.D0 - A
      C = 1.D0 / FPMIN
      D = 1.D0 / B
      H = D
      DO 11 I = 1, ITMAX
         AN = -I * (I - A)
         B = B + 2.D0
         D = AN * D + B
         IF (ABS(D) .LT. FPMIN) D = FPMIN
         C = B + AN / C
         IF (ABS(C) .LT. FPMIN) C = FPMIN
         D = 1.D0 / D
         DEL = D * C
         H = H * DEL
         IF (ABS(DEL - 1.D0) .LT. EPS) GO TO 1
   11 CONTINUE
      PAUSE 'A TOO LARGE, ITMAX TOO SMALL IN GCF'
    1 GAMMCF = EXP(-X + A * LOG(X) - GLN) * H
      RETURN
      END
C
      DOUBLE PRECISION FUNCTION GAMMP (A, X)
      DOUBLE PRECISION A, X, GAMMCF, GAMSER, GLN
      IF (X .LT. 0.D0 .OR. A .LE. 0.D0) PAUSE 'BAD ARGUMENTS IN GAMMP'
      IF (X .LT. A + 1.D0) THEN
         CALL GSER (GAMSER, A, X, GLN)
         GAMMP = GAMSER
      ELSE
         CALL GCF (GAMMCF, A, X, GLN)
         GAMMP = 1.D0 - GAMMCF
      ENDIF
      END
C
      DOUBLE PRECISION FUNCTION ERFD (X)
      DOUBLE PRECISION X, GAMMP
      IF (X .LT. 0.D0) THEN
         ERFD = -GAMMP(.5D0, X**2)
      ELSE
         ERFD = GAMMP(.5D0, X**2)
      ENDIF
      END
C
      PROGRAM SPECFN
      DOUBLE PRECISION BESSJ0, GAMMLN, ERFD, X, FACT
      INTEGER I
      FACT = 1.D0
      WRITE (6, 100)
      DO 10 I = 1, 10
         X = DBLE(I)
         FACT = FACT * X
         WRITE (6, 110) X, BESSJ0(X), ERFD(X / 4.D0),
     *                  EXP(GAMMLN(X + 1.D0)) - FACT
   10 CONTINUE
  100 FORMAT (/6X, 'X', 10X, 'J0(X)', 10X, 'ERF(X/4)', 6X,
     *        'GAMMA(X+1) - X!' / 1X, 60('='))
  110 FORMAT (1X, F6.1, 2F16.10, 1PD14.3)
      END
