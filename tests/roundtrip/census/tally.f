      SUBROUTINE TALLY(N)
      INTEGER N
      INCLUDE 'table.inc'
      POP(N) = POP(N) + 1
      END
      REAL FUNCTION TOTAL(N)
      INTEGER N
      REAL AVG
      INCLUDE 'table.inc'
      TOTAL = REAL(POP(N))
      AVG = TOTAL
      RETURN
      ENTRY AVG(N)
      AVG = REAL(POP(N)) / AREA
      RETURN
      END
      SUBROUTINE ZERO
      INCLUDE 'table.inc'
      AREA = 0.0
      END
