      SUBROUTINE LIBSUB(X)
      X = 0.0
      END
      SUBROUTINE LIBUSE
      CALL LIBSUB(Y)
      WRITE (6, *) Y
      END
