      /* Includes itself twice, so without a limit the inclusions would double at every level. */
      INCLUDE 'twice.h'
      INCLUDE 'twice.h'
