C     comment before the header
      PROGRAM LEGAL
C     comment after the header
      IMPLICIT INTEGER (I-N)
      PARAMETER (NMAX = 10)
      IMPLICIT REAL (A-H, O-Z)
      PARAMETER (PI = 3.14159)
      INTEGER K(NMAX)
      PARAMETER (M = 2)
      DIMENSION X(M)
      COMMON /BLK/ Y
      EXTERNAL SUB
      INTRINSIC SIN
      SAVE /BLK/
      EQUIVALENCE (X(1), Z)
      DATA K / 10*0 /
  100 FORMAT (1X, I5)
      DATA Y / 1.0 /
      F(A) = A * 2.0
      K(1) = 1
      DATA X / 2*0.0 /
  200 FORMAT (A)
      WRITE (6, 100) K(1)
      GO TO 10
  300 FORMAT (F5.1)
   10 CONTINUE
      STOP
      END
