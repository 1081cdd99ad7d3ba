      X = 2HAB + 1
      DATA Y / 2HCD /
      END
