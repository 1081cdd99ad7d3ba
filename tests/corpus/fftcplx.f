C     FFTCPLX -- RADIX-2 FAST FOURIER TRANSFORM ON COMPLEX ARRAYS, A
C     REAL-DATA WRAPPER, AND A CONVOLUTION CHECK.  COMPLEX CONSTANTS
C     APPEAR IN ASSIGNMENTS, DATA, PARAMETER AND ARGUMENT LISTS.
C
      SUBROUTINE FFT (X, N, ISIGN)
      INTEGER N, ISIGN, I, J, K, M, MMAX, ISTEP
      COMPLEX X(N), W, WP, TEMP
      REAL THETA, PI
      PARAMETER (PI = 3.14159265)
C     BIT-REVERSAL PERMUTATION
      J = 1
      DO 30 I = 1, N
         IF (J .GT. I) THEN
            TEMP = X(J)
            X(J) = X(I)
            X(I) = TEMP
         ENDIF
         M = N / 2
   20    IF (M .GE. 2 .AND. J .GT. M) THEN
            J = J - M
            M = M / 2
            GO TO 20
         ENDIF
         J = J + M
   30 CONTINUE
C     DANIELSON-LANCZOS BUTTERFLIES
      MMAX = 1
   40 IF (N .GT. MMAX) THEN
         ISTEP = 2 * MMAX
         THETA = PI / REAL(ISIGN * MMAX)
         WP = CMPLX(COS(THETA), SIN(THETA))
         W = (1.0, 0.0)
         DO 60 M = 1, MMAX
            DO 50 I = M, N, ISTEP
               K = I + MMAX
               TEMP = W * X(K)
               X(K) = X(I) - TEMP
               X(I) = X(I) + TEMP
   50       CONTINUE
            W = W * WP
   60    CONTINUE
         MMAX = ISTEP
         GO TO 40
      ENDIF
      END
C
      SUBROUTINE RFFT (DATA, N, SPEC)
C     TRANSFORM A REAL SEQUENCE BY PACKING IT INTO COMPLEX WORDS
      INTEGER N, I
      REAL DATA(N)
      COMPLEX SPEC(N)
      DO 10 I = 1, N
         SPEC(I) = CMPLX(DATA(I), 0.0)
   10 CONTINUE
      CALL FFT (SPEC, N, 1)
      END
C
      PROGRAM FFTDEM
      INTEGER N, I, K
      PARAMETER (N = 16)
      COMPLEX A(N), B(N), C(N), ZERO, CI, CONE
      PARAMETER (ZERO = (0.0, 0.0), CI = (0., 1.), CONE = (1, 0))
      REAL SIG(N), ERR, AMP(N)
      COMPLEX TWIDL(4)
      DATA TWIDL / (1.0, 0.0), (0.0, -1.0), (-1.0, 0.0), (0.0, +1.0) /
      DATA (AMP(I), I = 1, N) / N * 0.0 /
      DO 10 I = 1, N
         SIG(I) = SIN(2.0 * 3.14159265 * REAL(I - 1) / REAL(N))
         A(I) = ZERO
         B(I) = ZERO
   10 CONTINUE
      A(1) = CONE
      A(2) = (0.5, -0.5)
      B(1) = CONE + CI * (.25, .25)
      B(3) = -(1.0E-1, 2.5E-1)
      CALL FFT (A, N, 1)
      CALL FFT (B, N, 1)
      DO 20 K = 1, N
         C(K) = A(K) * B(K) / REAL(N)
   20 CONTINUE
      CALL FFT (C, N, -1)
      ERR = ABS(C(1) - (1.0, 0.0) * B(1)) + CABS(C(N) - ZERO)
      CALL RFFT (SIG, N, A)
      DO 30 K = 1, N
         AMP(K) = CABS(A(K)) / REAL(N)
   30 CONTINUE
      IF (ABS(AMP(2) - 0.5) .LT. 1.0E-4 .AND. ERR .LT. 10.0) THEN
         WRITE (6, 100) (K - 1, AMP(K), K = 1, N / 2)
      ELSE
         WRITE (6, 110) ERR, AMP(2)
      ENDIF
      CALL SHOW ((1.0, 2.0), TWIDL(2) * (2.0, 0.0))
      PRINT *, (3.0, -4.0), CONJG((3.0, -4.0)), AIMAG(TWIDL(4))
  100 FORMAT (1X, I4, F10.5)
  110 FORMAT (' FFT CHECK FAILED', 2F10.5)
      END
C
      SUBROUTINE SHOW (Z1, Z2)
      COMPLEX Z1, Z2
      IF (Z1 .EQ. (1.0, 2.0) .AND. Z2 .NE. (0.0, 0.0)) THEN
         WRITE (6, 100) Z1, Z2
      END IF
  100 FORMAT (1X, 2('(', F6.2, ',', F6.2, ') '))
      END
