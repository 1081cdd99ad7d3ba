      PROGRAM MAIN
      REAL TWICE
      EXTERNAL TWICE
      Y = APPLY(TWICE, 2.0)
      PRINT *, Y
      END
