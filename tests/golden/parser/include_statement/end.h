      /* Closes the including program unit with STOP and END. */
      STOP
      END
