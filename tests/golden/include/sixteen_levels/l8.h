      /* Eighth link, a bare INCLUDE like its neighbours in the chain. */
      INCLUDE 'l9.h'
