      SUBROUTINE SUB
      GO TO 20
      END
