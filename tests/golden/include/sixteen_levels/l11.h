      /* Link eleven, whose only effect is to open one more level. */
      INCLUDE 'l12.h'
