      /* Link fourteen, again a bare step to the next level. */
      INCLUDE 'l15.h'
