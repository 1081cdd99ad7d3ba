      REAL * 8 FUNCTION R8F (C16)
      IMPLICIT DOUBLE PRECISION (D), REAL * 8 (X-Z)
      IMPLICIT INTEGER (N-B)
      REAL * 8 V
      REAL * 4 V4
      INTEGER * 2 I2
      COMPLEX * 16 C16
      R = D1
      R = X1
      R = Z1
      I = W1
      I = C1
      R = V
      R = V4
      I2 = R
      R = C16
      R8F = C16
      R = R8F
      END
      SUBROUTINE INONE
      IMPLICIT NONE
      IMPLICIT INTEGER (A-H)
      INTEGER I
      I = A1
      I = Q1
      END
