      /* Declares COMPLEX with a length, which standard Fortran 77 allows only for CHARACTER. */
      COMPLEX * 8 C
