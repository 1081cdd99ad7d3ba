      SUBROUTINE T(Y, M)
      INTEGER M
      REAL Y(M)
      EXTERNAL U
      Y(1) = M
      CALL U
      END
