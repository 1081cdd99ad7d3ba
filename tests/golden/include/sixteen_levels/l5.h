      /* Fifth link, suspended at its only line while l6.h is read. */
      INCLUDE 'l6.h'
