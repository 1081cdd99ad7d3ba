C     ODEINT -- FIXED-STEP AND ADAPTIVE RUNGE-KUTTA INTEGRATION OF
C     SYSTEMS OF FIRST-ORDER EQUATIONS, DOUBLE PRECISION THROUGHOUT.
C
      SUBROUTINE RK4 (Y, DYDX, N, X, H, YOUT, DERIVS)
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      PARAMETER (NMAX = 50)
      DIMENSION Y(N), DYDX(N), YOUT(N), YT(NMAX), DYT(NMAX), DYM(NMAX)
      EXTERNAL DERIVS
      HH = H * 0.5D0
      H6 = H / 6.0D0
      XH = X + HH
      DO 11 I = 1, N
         YT(I) = Y(I) + HH * DYDX(I)
   11 CONTINUE
      CALL DERIVS (XH, YT, DYT)
      DO 12 I = 1, N
         YT(I) = Y(I) + HH * DYT(I)
   12 CONTINUE
      CALL DERIVS (XH, YT, DYM)
      DO 13 I = 1, N
         YT(I) = Y(I) + H * DYM(I)
         DYM(I) = DYT(I) + DYM(I)
   13 CONTINUE
      CALL DERIVS (X + H, YT, DYT)
      DO 14 I = 1, N
         YOUT(I) = Y(I) + H6 * (DYDX(I) + DYT(I) + 2.D0 * DYM(I))
   14 CONTINUE
      RETURN
      END
C
      SUBROUTINE RKQC (Y, DYDX, N, X, HTRY, EPS, YSCAL, HDID, HNEXT,
     *                 DERIVS)
C     ONE QUALITY-CONTROLLED STEP BY STEP DOUBLING
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      PARAMETER (NMAX = 50, FCOR = .0666666666666666D0,
     *           ONE = 1.D0, SAFETY = 0.9D0, ERRCON = 6.D-4)
      DIMENSION Y(N), DYDX(N), YSCAL(N), YTEMP(NMAX), YSAV(NMAX),
     *          DYSAV(NMAX)
      EXTERNAL DERIVS
      PGROW = -0.20D0
      PSHRNK = -0.25D0
      XSAV = X
      DO 11 I = 1, N
         YSAV(I) = Y(I)
         DYSAV(I) = DYDX(I)
   11 CONTINUE
      H = HTRY
    1 HH = 0.5D0 * H
      CALL RK4 (YSAV, DYSAV, N, XSAV, HH, YTEMP, DERIVS)
      X = XSAV + HH
      CALL DERIVS (X, YTEMP, DYDX)
      CALL RK4 (YTEMP, DYDX, N, X, HH, Y, DERIVS)
      X = XSAV + H
      IF (X .EQ. XSAV) PAUSE 'STEPSIZE NOT SIGNIFICANT IN RKQC.'
      CALL RK4 (YSAV, DYSAV, N, XSAV, H, YTEMP, DERIVS)
      ERRMAX = 0.D0
      DO 12 I = 1, N
         YTEMP(I) = Y(I) - YTEMP(I)
         ERRMAX = MAX(ERRMAX, ABS(YTEMP(I) / YSCAL(I)))
   12 CONTINUE
      ERRMAX = ERRMAX / EPS
      IF (ERRMAX .GT. ONE) THEN
         H = SAFETY * H * (ERRMAX**PSHRNK)
         GO TO 1
      ELSE
         HDID = H
         IF (ERRMAX .GT. ERRCON) THEN
            HNEXT = SAFETY * H * (ERRMAX**PGROW)
         ELSE
            HNEXT = 4.D0 * H
         ENDIF
      ENDIF
      DO 13 I = 1, N
         Y(I) = Y(I) + YTEMP(I) * FCOR
   13 CONTINUE
      RETURN
      END
C
      SUBROUTINE ODEDRV (YSTART, NVAR, X1, X2, EPS, H1, HMIN, NOK,
     *                   NBAD, DERIVS, *)
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      PARAMETER (MAXSTP = 10000, NMAX = 50, TWO = 2.D0, ZERO = 0.D0,
     *           TINY = 1.D-30)
      COMMON /PATH/ KMAX, KOUNT, DXSAV, XP(200), YP(10, 200)
      DIMENSION YSTART(NVAR), YSCAL(NMAX), Y(NMAX), DYDX(NMAX)
      EXTERNAL DERIVS
      X = X1
      H = SIGN(H1, X2 - X1)
      NOK = 0
      NBAD = 0
      KOUNT = 0
      DO 11 I = 1, NVAR
         Y(I) = YSTART(I)
   11 CONTINUE
      IF (KMAX .GT. 0) XSAV = X - DXSAV * TWO
      DO 16 NSTP = 1, MAXSTP
         CALL DERIVS (X, Y, DYDX)
         DO 12 I = 1, NVAR
            YSCAL(I) = ABS(Y(I)) + ABS(H * DYDX(I)) + TINY
   12    CONTINUE
         IF (KMAX .GT. 0) THEN
            IF (ABS(X - XSAV) .GT. ABS(DXSAV)) THEN
               IF (KOUNT .LT. KMAX - 1) THEN
                  KOUNT = KOUNT + 1
                  XP(KOUNT) = X
                  DO 13 I = 1, NVAR
                     YP(I, KOUNT) = Y(I)
   13             CONTINUE
                  XSAV = X
               ENDIF
            ENDIF
         ENDIF
         IF ((X + H - X2) * (X + H - X1) .GT. ZERO) H = X2 - X
         CALL RKQC (Y, DYDX, NVAR, X, H, EPS, YSCAL, HDID, HNEXT,
     *              DERIVS)
         IF (HDID .EQ. H) THEN
            NOK = NOK + 1
         ELSE
            NBAD = NBAD + 1
         ENDIF
         IF ((X - X2) * (X2 - X1) .GE. ZERO) THEN
            DO 14 I = 1, NVAR
               YSTART(I) = Y(I)
   14       CONTINUE
            IF (KMAX .NE. 0) THEN
               KOUNT = KOUNT + 1
               XP(KOUNT) = X
               DO 15 I = 1, NVAR
                  YP(I, KOUNT) = Y(I)
   15          CONTINUE
            ENDIF
            RETURN
         ENDIF
         IF (ABS(HNEXT) .LT. HMIN) RETURN 1
         H = HNEXT
   16 CONTINUE
      RETURN 1
      END
C
      SUBROUTINE OSCIL (X, Y, DYDX)
      DOUBLE PRECISION X, Y(2), DYDX(2), OMEGA
      COMMON /PARAMS/ OMEGA
      DYDX(1) = Y(2)
      DYDX(2) = -OMEGA**2 * Y(1) - 0.1D0 * Y(2) + COS(X)
      END
C
      PROGRAM RKDEMO
      IMPLICIT DOUBLE PRECISION (A-H, O-Z)
      EXTERNAL OSCIL
      COMMON /PATH/ KMAX, KOUNT, DXSAV, XP(200), YP(10, 200)
      COMMON /PARAMS/ OMEGA
      DIMENSION YSTART(2)
      OMEGA = 1.5D0
      KMAX = 100
      DXSAV = 0.1D0
      YSTART(1) = 1.0D0
      YSTART(2) = 0.0D0
      CALL ODEDRV (YSTART, 2, 0.D0, 10.D0, 1.D-6, 0.01D0, 0.D0,
     *             NOK, NBAD, OSCIL, *900)
      WRITE (6, 100) NOK, NBAD, KOUNT
      WRITE (6, 110) (XP(I), YP(1, I), YP(2, I), I = 1, KOUNT, 10)
      STOP
  900 WRITE (6, *) 'STEP SIZE TOO SMALL OR TOO MANY STEPS'
      STOP 1
  100 FORMAT (' GOOD STEPS', I6, '  BAD STEPS', I6, '  SAVED', I5)
  110 FORMAT (1X, F8.3, 2D20.10)
      END
