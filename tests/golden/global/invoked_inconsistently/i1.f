      REAL FUNCTION KOUNT(X)
      KOUNT = X
      END
      SUBROUTINE USER1
      K = KOUNT(1.0)
      WRITE (6, *) K
      END
