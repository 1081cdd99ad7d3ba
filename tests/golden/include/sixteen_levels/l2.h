      /* Second link, reached from l1.h and leading straight on to l3.h. */
      INCLUDE 'l3.h'
