      SUBROUTINE TOOL
#ifdef WIDE
      Z = 'wide'
#else
      Z = 1.0
#endif
      PRINT *, Z
      END
