      /* Link twelve, holding nothing but the step down to l13.h. */
      INCLUDE 'l13.h'
