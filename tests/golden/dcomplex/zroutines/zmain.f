      PROGRAM ZMAIN
      IMPLICIT COMPLEX*16 (Z)
      COMPLEX*16 A(10), B(10), ALPHA
      COMPLEX C(10)
      DOUBLE PRECISION S
      REAL R
      INTEGER I
      DOUBLE COMPLEX ZDOTC
      ALPHA = DCMPLX(2.0D0, -1.0D0)
      DO 10 I = 1, 10
         A(I) = (1.0D0, 0.5D0) * I
         B(I) = DCONJG(A(I))
         C(I) = CMPLX(1.0, 2.0)
   10 CONTINUE
      S = 2.0D0
      A(1) = S*A(2) + ZSQRT(A(3)) - CDEXP(B(1))/ZABS(B(2))
      A(2) = SQRT(A(3)) + EXP(A(4)) * LOG(A(5)) - SIN(A(6))*COS(A(7))
      ZW = CONJG(A(8)) + CMPLX(A(9)) + A(10)*C(1)
      S = DBLE(ZW) + AIMAG(ZW) + REAL(ZW) + ABS(ZW)
      R = ABS(ZW)
      C(2) = A(1)
      IF (A(1) .EQ. A(2) .OR. A(1) .GT. S) S = 0.0D0
      CALL ZAXPY(10, ALPHA, A, 1, B, 1)
      CALL ZAXPY(10, ALPHA, C, 1, B, 1)
      ZW = ZDOTC(10, A, B)
      PRINT *, DREAL(B(1)), DIMAG(B(1)), S, R, C(2), ZW
      END
