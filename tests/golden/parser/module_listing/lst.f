      SUBROUTINE S
C     nothing to do
      END
      X = 1
