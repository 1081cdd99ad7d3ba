      PROGRAM FRESH
      CALL TOOL
      END
