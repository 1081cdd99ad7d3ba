      /* Sixth link, one more level and no other content. */
      INCLUDE 'l7.h'
