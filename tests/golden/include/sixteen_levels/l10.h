      /* Link ten of the chain; it adds no statement and passes on to l11.h. */
      INCLUDE 'l11.h'
