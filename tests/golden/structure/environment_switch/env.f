      PROGRAM ENV
      GO TO 10
      END
