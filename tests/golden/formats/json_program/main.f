      PROGRAM MAIN
      INTEGER I, J, K, L, UNUSED
      REAL X
      COMMON /BLK/ X
      X = 'A' + 1.0
      CALL SUB(I, J, K, L)
      WRITE(*,*) X
      END
