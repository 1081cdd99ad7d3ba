      /* Fourth link; with no statement of its own it only leads to l5.h. */
      INCLUDE 'l5.h'
