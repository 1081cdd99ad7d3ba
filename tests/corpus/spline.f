C     SPLINE -- NATURAL AND CLAMPED CUBIC SPLINES: SET-UP BY A
C     TRIDIAGONAL SOLVE, EVALUATION, DERIVATIVE AND DEFINITE INTEGRAL.
C
      SUBROUTINE SPLSET (N, X, Y, YP1, YPN, Y2)
      INTEGER N, NMAX, I, K
      PARAMETER (NMAX = 500)
      REAL X(N), Y(N), YP1, YPN, Y2(N), U(NMAX), SIG, P, QN, UN
      IF (YP1 .GT. .99E30) THEN
         Y2(1) = 0.
         U(1) = 0.
      ELSE
         Y2(1) = -0.5
         U(1) = (3. / (X(2) - X(1))) * ((Y(2) - Y(1)) / (X(2) - X(1))
     *          - YP1)
      ENDIF
      DO 11 I = 2, N - 1
         SIG = (X(I) - X(I - 1)) / (X(I + 1) - X(I - 1))
         P = SIG * Y2(I - 1) + 2.
         Y2(I) = (SIG - 1.) / P
         U(I) = (6. * ((Y(I + 1) - Y(I)) / (X(I + 1) - X(I)) -
     *          (Y(I) - Y(I - 1)) / (X(I) - X(I - 1))) /
     *          (X(I + 1) - X(I - 1)) - SIG * U(I - 1)) / P
   11 CONTINUE
      IF (YPN .GT. .99E30) THEN
         QN = 0.
         UN = 0.
      ELSE
         QN = 0.5
         UN = (3. / (X(N) - X(N - 1))) * (YPN - (Y(N) - Y(N - 1)) /
     *        (X(N) - X(N - 1)))
      ENDIF
      Y2(N) = (UN - QN * U(N - 1)) / (QN * Y2(N - 1) + 1.)
      DO 12 K = N - 1, 1, -1
         Y2(K) = Y2(K) * Y2(K + 1) + U(K)
   12 CONTINUE
      RETURN
      END
C
      SUBROUTINE SPLINT (XA, YA, Y2A, N, X, Y, DYDX)
      INTEGER N, K, KHI, KLO
      REAL X, Y, DYDX, XA(N), Y2A(N), YA(N), A, B, H
      KLO = 1
      KHI = N
    1 IF (KHI - KLO .GT. 1) THEN
         K = (KHI + KLO) / 2
         IF (XA(K) .GT. X) THEN
            KHI = K
         ELSE
            KLO = K
         ENDIF
      GO TO 1
      ENDIF
      H = XA(KHI) - XA(KLO)
      IF (H .EQ. 0.) STOP 'BAD XA INPUT IN SPLINT'
      A = (XA(KHI) - X) / H
      B = (X - XA(KLO)) / H
      Y = A * YA(KLO) + B * YA(KHI) +
     *    ((A**3 - A) * Y2A(KLO) + (B**3 - B) * Y2A(KHI)) * (H**2) / 6.
      DYDX = (YA(KHI) - YA(KLO)) / H
     *     - (3. * A**2 - 1.) / 6. * H * Y2A(KLO)
     *     + (3. * B**2 - 1.) / 6. * H * Y2A(KHI)
      END
C
      REAL FUNCTION SPLINQ (XA, YA, Y2A, N)
C     INTEGRAL OF THE SPLINE OVER ITS WHOLE RANGE
      INTEGER N, I
      REAL XA(N), YA(N), Y2A(N), H, S
      S = 0.
      DO 10 I = 1, N - 1
         H = XA(I + 1) - XA(I)
         S = S + H * (YA(I) + YA(I + 1)) / 2.
     *         - H**3 * (Y2A(I) + Y2A(I + 1)) / 24.
   10 CONTINUE
      SPLINQ = S
      END
C
      PROGRAM SPLTST
      INTEGER NP, I, NFINE
      PARAMETER (NP = 11, NFINE = 41)
      REAL XA(NP), YA(NP), Y2(NP), X, Y, DY, EMAX, DMAX, Q, SPLINQ
      REAL PI
      PARAMETER (PI = 3.1415927)
C     SAMPLE SIN ON [0, PI] AND CLAMP WITH THE EXACT END SLOPES
      DO 10 I = 1, NP
         XA(I) = PI * REAL(I - 1) / REAL(NP - 1)
         YA(I) = SIN(XA(I))
   10 CONTINUE
      CALL SPLSET (NP, XA, YA, 1.0, -1.0, Y2)
      EMAX = 0.
      DMAX = 0.
      DO 20 I = 1, NFINE
         X = PI * REAL(I - 1) / REAL(NFINE - 1)
         CALL SPLINT (XA, YA, Y2, NP, X, Y, DY)
         EMAX = MAX(EMAX, ABS(Y - SIN(X)))
         DMAX = MAX(DMAX, ABS(DY - COS(X)))
   20 CONTINUE
      Q = SPLINQ(XA, YA, Y2, NP)
      WRITE (6, 100) EMAX, DMAX, Q - 2.
C     NATURAL SPLINE: END VALUES ABOVE THE THRESHOLD
      CALL SPLSET (NP, XA, YA, 1.E30, 1.E30, Y2)
      Q = SPLINQ(XA, YA, Y2, NP)
      WRITE (6, 110) Q
  100 FORMAT (1X, 'MAX ERROR', 1PE10.2, '  SLOPE ERROR', E10.2,
     *        '  INTEGRAL ERROR', E10.2)
  110 FORMAT (1X, 'NATURAL SPLINE INTEGRAL', F10.6)
      END
