      /* Includes itself unconditionally, so only a limit in the reader can end the nesting. */
      INCLUDE 'self.h'
