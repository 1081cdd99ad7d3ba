      PROGRAM CENSUS
      INCLUDE 'table.inc'
      INCLUDE 'geom.inc'
      INTEGER K
      K = 3
      XY(1) = 0.5
      CALL TALLY(K)
      CALL ZERO
      PRINT *, TOTAL(K), AVG(K), SCORE(K), POP(1), XY(1)
      END
