      /* Link fifteen, which hands over to l16.h, one level deeper. */
      INCLUDE 'l16.h'
