      SUBROUTINE LAST
#ifdef WIDE
      W = 'wide'
#endif
      PRINT *, 1
      END
