      /* Three assignments; the first and last carry QQ far to the right of the statement, the
         middle one does not. */
      X = 1                                                             QQ
      Y = 2
      Z = 3                                                             QQ
