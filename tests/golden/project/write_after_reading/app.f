      PROGRAM APP
      Y = HELPER(2.0)
      PRINT *, Y
      END
