      SUBROUTINE ZERO
      INCLUDE 'table.inc'
      INTEGER I
      DO 10 I = 1, 50
         POP(I) = 0
   10 CONTINUE
      AREA = 1.0
      END
      SUBROUTINE EXTRA
      COMMON /GEOM/ XS(4), NS
      XS(1) = 0.0
      NS = 4
      END
