      /* Adds an integer to a character constant, an operand mix Fortran does not define, inside an
         include. */
      K = 'AB' + 1
