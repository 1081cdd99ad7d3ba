      SUBROUTINE B
      X = 1.0
      END
