      SUBROUTINE FIVE(A, B, C, D, E, F)
      INTEGER A, B
      REAL C(10)
      LOGICAL D
      CHARACTER*4 E
      B = 1
      WRITE (6, *) A, C(1), D, E, F
      END
      SUBROUTINE HOLL(I, L, R)
      INTEGER I
      LOGICAL L
      WRITE (6, *) I, L, R
      END
      SUBROUTINE FDUMMY(G, N)
      INTEGER N
      WRITE (6, *) G(N)
      END
      SUBROUTINE TWOARG(P, Q)
      WRITE (6, *) P, Q
      END
