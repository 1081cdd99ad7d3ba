      /* Supplies the PROGRAM statement that opens the unit, leaving its body to the includer. */
      PROGRAM P
