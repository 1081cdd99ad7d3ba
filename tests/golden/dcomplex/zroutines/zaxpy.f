C     Y := Y + A*X on double complex vectors, and the size of one number.
      SUBROUTINE ZAXPY(N, ZA, ZX, INCX, ZY, INCY)
      INTEGER N, INCX, INCY
      COMPLEX*16 ZA, ZX(*), ZY(*)
      DOUBLE PRECISION DCABS1
      INTEGER I
      IF (N .LE. 0) RETURN
      IF (DCABS1(ZA) .EQ. 0.0D0) RETURN
      DO 10 I = 1, N
         ZY(1 + (I-1)*INCY) = ZY(1 + (I-1)*INCY) + ZA*ZX(1 + (I-1)*INCX)
   10 CONTINUE
      END

      DOUBLE PRECISION FUNCTION DCABS1(Z)
      DOUBLE COMPLEX Z
      INTRINSIC ABS, DBLE, DIMAG
      DCABS1 = ABS(DBLE(Z)) + ABS(DIMAG(Z))
      END

      DOUBLE COMPLEX FUNCTION ZDOTC(N, ZX, ZY)
      INTEGER N, I
      COMPLEX*16 ZX(N), ZY(N), ZTEMP
      INTRINSIC DCONJG
      ZTEMP = (0.0D0, 0.0D0)
      DO 20 I = 1, N
         ZTEMP = ZTEMP + DCONJG(ZX(I))*ZY(I)
   20 CONTINUE
      ZDOTC = ZTEMP
      END
