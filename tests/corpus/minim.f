C     MINIM -- ONE-DIMENSIONAL MINIMISATION: BRACKETING, GOLDEN SECTION
C     SEARCH AND BRENT'S METHOD, WITH THE OBJECTIVE PASSED AS AN
C     EXTERNAL FUNCTION AND STATEMENT FUNCTIONS FOR THE SMALL HELPERS.
C
      SUBROUTINE MNBRAK (AX, BX, CX, FA, FB, FC, FUNC)
      REAL AX, BX, CX, FA, FB, FC, FUNC, GOLD, GLIMIT, TINY
      EXTERNAL FUNC
      PARAMETER (GOLD = 1.618034, GLIMIT = 100., TINY = 1.E-20)
      REAL DUM, FU, Q, R, U, ULIM
      FA = FUNC(AX)
      FB = FUNC(BX)
      IF (FB .GT. FA) THEN
         DUM = AX
         AX = BX
         BX = DUM
         DUM = FB
         FB = FA
         FA = DUM
      ENDIF
      CX = BX + GOLD * (BX - AX)
      FC = FUNC(CX)
    1 IF (FB .GE. FC) THEN
         R = (BX - AX) * (FB - FC)
         Q = (BX - CX) * (FB - FA)
         U = BX - ((BX - CX) * Q - (BX - AX) * R) /
     *       (2. * SIGN(MAX(ABS(Q - R), TINY), Q - R))
         ULIM = BX + GLIMIT * (CX - BX)
         IF ((BX - U) * (U - CX) .GT. 0.) THEN
            FU = FUNC(U)
            IF (FU .LT. FC) THEN
               AX = BX
               FA = FB
               BX = U
               FB = FU
               RETURN
            ELSE IF (FU .GT. FB) THEN
               CX = U
               FC = FU
               RETURN
            ENDIF
            U = CX + GOLD * (CX - BX)
            FU = FUNC(U)
         ELSE IF ((CX - U) * (U - ULIM) .GT. 0.) THEN
            FU = FUNC(U)
            IF (FU .LT. FC) THEN
               BX = CX
               CX = U
               U = CX + GOLD * (CX - BX)
               FB = FC
               FC = FU
               FU = FUNC(U)
            ENDIF
         ELSE IF ((U - ULIM) * (ULIM - CX) .GE. 0.) THEN
            U = ULIM
            FU = FUNC(U)
         ELSE
            U = CX + GOLD * (CX - BX)
            FU = FUNC(U)
         ENDIF
         AX = BX
         BX = CX
         CX = U
         FA = FB
         FB = FC
         FC = FU
         GO TO 1
      ENDIF
      RETURN
      END
C
      REAL FUNCTION GOLDEN (AX, BX, CX, F, TOL, XMIN)
      REAL AX, BX, CX, TOL, XMIN, F, R, C
      EXTERNAL F
      PARAMETER (R = .61803399, C = 1. - R)
      REAL F1, F2, X0, X1, X2, X3
      X0 = AX
      X3 = CX
      IF (ABS(CX - BX) .GT. ABS(BX - AX)) THEN
         X1 = BX
         X2 = BX + C * (CX - BX)
      ELSE
         X2 = BX
         X1 = BX - C * (BX - AX)
      ENDIF
      F1 = F(X1)
      F2 = F(X2)
    1 IF (ABS(X3 - X0) .GT. TOL * (ABS(X1) + ABS(X2))) THEN
         IF (F2 .LT. F1) THEN
            X0 = X1
            X1 = X2
            X2 = R * X1 + C * X3
            F1 = F2
            F2 = F(X2)
         ELSE
            X3 = X2
            X2 = X1
            X1 = R * X2 + C * X0
            F2 = F1
            F1 = F(X1)
         ENDIF
      GOTO 1
      ENDIF
      IF (F1 .LT. F2) THEN
         GOLDEN = F1
         XMIN = X1
      ELSE
         GOLDEN = F2
         XMIN = X2
      ENDIF
      END
C
      REAL FUNCTION BRENT (AX, BX, CX, F, TOL, XMIN)
      INTEGER ITMAX, ITER
      REAL AX, BX, CX, TOL, XMIN, F, CGOLD, ZEPS
      EXTERNAL F
      PARAMETER (ITMAX = 100, CGOLD = .3819660, ZEPS = 1.0E-10)
      REAL A, B, D, E, ETEMP, FU, FV, FW, FX, P, Q, R, TOL1, TOL2,
     *     U, V, W, X, XM
      A = MIN(AX, CX)
      B = MAX(AX, CX)
      V = BX
      W = V
      X = V
      E = 0.
      FX = F(X)
      FV = FX
      FW = FX
      DO 11 ITER = 1, ITMAX
         XM = 0.5 * (A + B)
         TOL1 = TOL * ABS(X) + ZEPS
         TOL2 = 2. * TOL1
         IF (ABS(X - XM) .LE. (TOL2 - .5 * (B - A))) GOTO 3
         IF (ABS(E) .GT. TOL1) THEN
            R = (X - W) * (FX - FV)
            Q = (X - V) * (FX - FW)
            P = (X - V) * Q - (X - W) * R
            Q = 2. * (Q - R)
            IF (Q .GT. 0.) P = -P
            Q = ABS(Q)
            ETEMP = E
            E = D
            IF (ABS(P) .GE. ABS(.5 * Q * ETEMP) .OR. P .LE. Q * (A - X)
     *          .OR. P .GE. Q * (B - X)) GOTO 1
            D = P / Q
            U = X + D
            IF (U - A .LT. TOL2 .OR. B - U .LT. TOL2)
     *         D = SIGN(TOL1, XM - X)
            GOTO 2
         ENDIF
    1    IF (X .GE. XM) THEN
            E = A - X
         ELSE
            E = B - X
         ENDIF
         D = CGOLD * E
    2    IF (ABS(D) .GE. TOL1) THEN
            U = X + D
         ELSE
            U = X + SIGN(TOL1, D)
         ENDIF
         FU = F(U)
         IF (FU .LE. FX) THEN
            IF (U .GE. X) THEN
               A = X
            ELSE
               B = X
            ENDIF
            V = W
            FV = FW
            W = X
            FW = FX
            X = U
            FX = FU
         ELSE
            IF (U .LT. X) THEN
               A = U
            ELSE
               B = U
            ENDIF
            IF (FU .LE. FW .OR. W .EQ. X) THEN
               V = W
               FV = FW
               W = U
               FW = FU
            ELSE IF (FU .LE. FV .OR. V .EQ. X .OR. V .EQ. W) THEN
               V = U
               FV = FU
            ENDIF
         ENDIF
   11 CONTINUE
      PAUSE 'BRENT EXCEEDED MAXIMUM ITERATIONS'
    3 XMIN = X
      BRENT = FX
      END
C
      REAL FUNCTION FTEST (X)
      REAL X
      FTEST = (X - 2.0)**2 * (X + 1.0) + COS(X)
      END
C
      PROGRAM MINTST
      REAL AX, BX, CX, FA, FB, FC, XG, XB, FG, FBR, GOLDEN, BRENT
      REAL FTEST, TOL
      EXTERNAL FTEST
      PARAMETER (TOL = 1.0E-4)
      AX = 0.0
      BX = 1.0
      CALL MNBRAK (AX, BX, CX, FA, FB, FC, FTEST)
      FG = GOLDEN(AX, BX, CX, FTEST, TOL, XG)
      FBR = BRENT(AX, BX, CX, FTEST, TOL, XB)
      WRITE (6, 100) AX, BX, CX, XG, FG, XB, FBR
  100 FORMAT (1X, 'BRACKET', 3F10.4 / 1X, 'GOLDEN ', 2F10.5 /
     *        1X, 'BRENT  ', 2F10.5)
      END
