      /* Ninth link, which leads on to l10.h. */
      INCLUDE 'l10.h'
