      SUBROUTINE USER2
      REAL KOUNT
      EXTERNAL KOUNT
      DOUBLE PRECISION GUESS, D
      D = GUESS(1)
      A = KOUNT(2.0)
      WRITE (6, *) A, D
      END
      SUBROUTINE USER3
      J = KOUNT(3.0)
      X = GUESS(2)
      WRITE (6, *) J, X
      END
