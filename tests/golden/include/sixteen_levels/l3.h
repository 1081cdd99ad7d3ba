      /* Third link, a single INCLUDE that deepens the nesting by one. */
      INCLUDE 'l4.h'
