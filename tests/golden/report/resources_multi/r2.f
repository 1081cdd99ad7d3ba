      SUBROUTINE BETA(P, Q, R)
      Q = P + R
      END
      PROGRAM GAMMA
      COMMON /BLK/ W
      W = 1.0
      CALL ALPHA(W, W)
      END
