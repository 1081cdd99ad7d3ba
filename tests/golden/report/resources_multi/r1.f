      SUBROUTINE ALPHA(X, Y)
      COMMON /BLK/ Z
      CALL BETA(X, Y, Z)
      END
