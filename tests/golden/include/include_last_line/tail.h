      /* Ends the including program unit from inside the include. */
      STOP
      END
