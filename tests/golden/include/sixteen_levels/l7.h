      /* Seventh link, which passes reading on to l8.h. */
      INCLUDE 'l8.h'
