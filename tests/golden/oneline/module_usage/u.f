      SUBROUTINE USAGE(D, E)
      INTEGER K
      S = E(1)
      T = U + Z
      Z = 2.0
      END
      REAL FUNCTION FN(P)
      COMMON /BLK/ Q
      P = 1.0
      Q = 2.0
      FN = P + Q
      END
      SUBROUTINE STRICT
      IMPLICIT NONE
      INTEGER I
      I = J
      END
