      /* Link thirteen, which stays open while l14.h and those below are read. */
      INCLUDE 'l14.h'
