      PROGRAM CONT
C     The directives and the branch not taken are no blank lines between
C     a line and its continuation; the blank line before the last one is.
      CALL FOO(1,
#ifdef X
     &  2,
#else
     &  3,
#endif

     &  4)
      END
      SUBROUTINE FOO(I, J, K)
      PRINT *, I, J, K
      END
