      SUBROUTINE SUB(A, B, C, D)
      REAL A, B, C, D
      INTEGER N
      COMMON /BLK/ N
      WRITE(*,*) A, B, C, D, N
      END
