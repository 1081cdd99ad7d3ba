      /* First link of a chain in which each file only includes the next. */
      INCLUDE 'l2.h'
