      PROGRAM MAIN
      COMMON /STATE/ A, B
      COMMON /CNT/ N
      INCLUDE 'cnt.inc'
      A = 1.0
      B = 2.0
      N = 3
      M(1) = 4
      CALL STEP
      END
      SUBROUTINE STEP
      COMMON /STATE/ X(2)
      X(1) = X(2)
      END
