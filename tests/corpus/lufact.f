C***********************************************************************
C     LUFACT -- LU FACTORIZATION AND SOLUTION OF GENERAL MATRICES
C     WITH PARTIAL PIVOTING, IN THE COLUMN-ORIENTED STYLE OF THE
C     CLASSICAL LIBRARIES.  SINGLE PRECISION.
C***********************************************************************
      SUBROUTINE LUDCMP (A, LDA, N, IPVT, INFO)
      INTEGER LDA, N, IPVT(*), INFO
      REAL A(LDA, *)
C
C     ON RETURN A HOLDS L AND U, IPVT THE PIVOT INDICES, AND INFO
C     IS ZERO OR THE INDEX OF THE FIRST ZERO PIVOT.
C
      REAL T
      INTEGER IDXMAX, J, K, KP1, L, NM1
C
      INFO = 0
      NM1 = N - 1
      IF (NM1 .LT. 1) GO TO 70
      DO 60 K = 1, NM1
         KP1 = K + 1
C        FIND L = PIVOT INDEX
         L = IDXMAX(N - K + 1, A(K, K), 1) + K - 1
         IPVT(K) = L
C        ZERO PIVOT IMPLIES THIS COLUMN ALREADY TRIANGULARIZED
         IF (A(L, K) .EQ. 0.0E0) GO TO 40
C           INTERCHANGE IF NECESSARY
            IF (L .EQ. K) GO TO 10
               T = A(L, K)
               A(L, K) = A(K, K)
               A(K, K) = T
   10       CONTINUE
C           COMPUTE MULTIPLIERS
            T = -1.0E0 / A(K, K)
            CALL VSCAL (N - K, T, A(K + 1, K), 1)
C           ROW ELIMINATION WITH COLUMN INDEXING
            DO 30 J = KP1, N
               T = A(L, J)
               IF (L .EQ. K) GO TO 20
                  A(L, J) = A(K, J)
                  A(K, J) = T
   20          CONTINUE
               CALL VAXPY (N - K, T, A(K + 1, K), 1, A(K + 1, J), 1)
   30       CONTINUE
         GO TO 50
   40    CONTINUE
            INFO = K
   50    CONTINUE
   60 CONTINUE
   70 CONTINUE
      IPVT(N) = N
      IF (A(N, N) .EQ. 0.0E0) INFO = N
      RETURN
      END
C
      SUBROUTINE LUSOLV (A, LDA, N, IPVT, B, JOB)
      INTEGER LDA, N, IPVT(*), JOB
      REAL A(LDA, *), B(*)
C
C     SOLVES A * X = B (JOB = 0) OR TRANS(A) * X = B (JOB NOT 0)
C     USING THE FACTORS COMPUTED BY LUDCMP.
C
      REAL VDOT, T
      INTEGER K, KB, L, NM1
      NM1 = N - 1
      IF (JOB .NE. 0) GO TO 50
C        JOB = 0 , SOLVE  A * X = B.  FIRST SOLVE  L*Y = B
         IF (NM1 .LT. 1) GO TO 30
         DO 20 K = 1, NM1
            L = IPVT(K)
            T = B(L)
            IF (L .EQ. K) GO TO 10
               B(L) = B(K)
               B(K) = T
   10       CONTINUE
            CALL VAXPY (N - K, T, A(K + 1, K), 1, B(K + 1), 1)
   20    CONTINUE
   30    CONTINUE
C        NOW SOLVE  U*X = Y
         DO 40 KB = 1, N
            K = N + 1 - KB
            B(K) = B(K) / A(K, K)
            T = -B(K)
            CALL VAXPY (K - 1, T, A(1, K), 1, B(1), 1)
   40    CONTINUE
      GO TO 100
   50 CONTINUE
C        JOB = NONZERO, SOLVE  TRANS(A) * X = B
         DO 60 K = 1, N
            T = VDOT(K - 1, A(1, K), 1, B(1), 1)
            B(K) = (B(K) - T) / A(K, K)
   60    CONTINUE
         IF (NM1 .LT. 1) GO TO 90
         DO 80 KB = 1, NM1
            K = N - KB
            B(K) = B(K) + VDOT(N - K, A(K + 1, K), 1, B(K + 1), 1)
            L = IPVT(K)
            IF (L .EQ. K) GO TO 70
               T = B(L)
               B(L) = B(K)
               B(K) = T
   70       CONTINUE
   80    CONTINUE
   90    CONTINUE
  100 CONTINUE
      RETURN
      END
C
C     ----------------------------------------------------------------
C     VECTOR KERNELS.  THE LOOPS ARE UNROLLED FOR UNIT STRIDE.
C     ----------------------------------------------------------------
      INTEGER FUNCTION IDXMAX (N, SX, INCX)
      REAL SX(*), SMAX
      INTEGER I, INCX, IX, N
      IDXMAX = 0
      IF (N .LT. 1 .OR. INCX .LE. 0) RETURN
      IDXMAX = 1
      IF (N .EQ. 1) RETURN
      IF (INCX .EQ. 1) GO TO 20
      IX = 1
      SMAX = ABS(SX(1))
      IX = IX + INCX
      DO 10 I = 2, N
         IF (ABS(SX(IX)) .LE. SMAX) GO TO 5
         IDXMAX = I
         SMAX = ABS(SX(IX))
    5    IX = IX + INCX
   10 CONTINUE
      RETURN
   20 SMAX = ABS(SX(1))
      DO 30 I = 2, N
         IF (ABS(SX(I)) .LE. SMAX) GO TO 30
         IDXMAX = I
         SMAX = ABS(SX(I))
   30 CONTINUE
      RETURN
      END
C
      SUBROUTINE VAXPY (N, SA, SX, INCX, SY, INCY)
      REAL SX(*), SY(*), SA
      INTEGER I, INCX, INCY, IX, IY, M, MP1, N
      IF (N .LE. 0) RETURN
      IF (SA .EQ. 0.0) RETURN
      IF (INCX .EQ. 1 .AND. INCY .EQ. 1) GO TO 20
      IX = 1
      IY = 1
      IF (INCX .LT. 0) IX = (-N + 1) * INCX + 1
      IF (INCY .LT. 0) IY = (-N + 1) * INCY + 1
      DO 10 I = 1, N
        SY(IY) = SY(IY) + SA * SX(IX)
        IX = IX + INCX
        IY = IY + INCY
   10 CONTINUE
      RETURN
C     CLEAN-UP LOOP
   20 M = MOD(N, 4)
      IF (M .EQ. 0) GO TO 40
      DO 30 I = 1, M
        SY(I) = SY(I) + SA * SX(I)
   30 CONTINUE
      IF (N .LT. 4) RETURN
   40 MP1 = M + 1
      DO 50 I = MP1, N, 4
        SY(I) = SY(I) + SA * SX(I)
        SY(I + 1) = SY(I + 1) + SA * SX(I + 1)
        SY(I + 2) = SY(I + 2) + SA * SX(I + 2)
        SY(I + 3) = SY(I + 3) + SA * SX(I + 3)
   50 CONTINUE
      RETURN
      END
C
      REAL FUNCTION VDOT (N, SX, INCX, SY, INCY)
      REAL SX(*), SY(*), STEMP
      INTEGER I, INCX, INCY, IX, IY, M, MP1, N
      STEMP = 0.0E0
      VDOT = 0.0E0
      IF (N .LE. 0) RETURN
      IF (INCX .EQ. 1 .AND. INCY .EQ. 1) GO TO 20
      IX = 1
      IY = 1
      IF (INCX .LT. 0) IX = (-N + 1) * INCX + 1
      IF (INCY .LT. 0) IY = (-N + 1) * INCY + 1
      DO 10 I = 1, N
        STEMP = STEMP + SX(IX) * SY(IY)
        IX = IX + INCX
        IY = IY + INCY
   10 CONTINUE
      VDOT = STEMP
      RETURN
   20 M = MOD(N, 5)
      IF (M .EQ. 0) GO TO 40
      DO 30 I = 1, M
        STEMP = STEMP + SX(I) * SY(I)
   30 CONTINUE
      IF (N .LT. 5) GO TO 60
   40 MP1 = M + 1
      DO 50 I = MP1, N, 5
        STEMP = STEMP + SX(I) * SY(I) + SX(I + 1) * SY(I + 1) +
     *   SX(I + 2) * SY(I + 2) + SX(I + 3) * SY(I + 3) +
     *   SX(I + 4) * SY(I + 4)
   50 CONTINUE
   60 VDOT = STEMP
      RETURN
      END
C
      SUBROUTINE VSCAL (N, SA, SX, INCX)
      REAL SA, SX(*)
      INTEGER I, INCX, M, MP1, N, NINCX
      IF (N .LE. 0 .OR. INCX .LE. 0) RETURN
      IF (INCX .EQ. 1) GO TO 20
      NINCX = N * INCX
      DO 10 I = 1, NINCX, INCX
        SX(I) = SA * SX(I)
   10 CONTINUE
      RETURN
   20 M = MOD(N, 5)
      IF (M .EQ. 0) GO TO 40
      DO 30 I = 1, M
        SX(I) = SA * SX(I)
   30 CONTINUE
      IF (N .LT. 5) RETURN
   40 MP1 = M + 1
      DO 50 I = MP1, N, 5
        SX(I) = SA * SX(I)
        SX(I + 1) = SA * SX(I + 1)
        SX(I + 2) = SA * SX(I + 2)
        SX(I + 3) = SA * SX(I + 3)
        SX(I + 4) = SA * SX(I + 4)
   50 CONTINUE
      RETURN
      END
C
C     DRIVER: FACTOR AND SOLVE A SMALL HILBERT-LIKE SYSTEM.
C
      PROGRAM LUTEST
      PARAMETER (NMAX = 8, LDA = NMAX)
      REAL A(LDA, NMAX), B(NMAX), X(NMAX), ERR
      INTEGER IPVT(NMAX), INFO, I, J, N
      N = 6
      DO 20 J = 1, N
         DO 10 I = 1, N
            A(I, J) = 1.0 / REAL(I + J - 1)
   10    CONTINUE
   20 CONTINUE
      DO 40 I = 1, N
         B(I) = 0.0
         DO 30 J = 1, N
   30    B(I) = B(I) + A(I, J)
   40 CONTINUE
      CALL LUDCMP (A, LDA, N, IPVT, INFO)
      IF (INFO .NE. 0) THEN
         WRITE (6, 900) INFO
         STOP 1
      END IF
      CALL LUSOLV (A, LDA, N, IPVT, B, 0)
      ERR = 0.0
      DO 50 I = 1, N
         X(I) = B(I)
         ERR = AMAX1(ERR, ABS(X(I) - 1.0))
   50 CONTINUE
      WRITE (6, 910) N, ERR
      WRITE (6, 920) (I, X(I), I = 1, N)
      STOP
  900 FORMAT (' ZERO PIVOT AT COLUMN', I4)
  910 FORMAT (' ORDER', I3, '  MAX ERROR', 1PE12.4)
  920 FORMAT (1X, I5, F14.7)
      END
