      PROGRAM OLD
      X = 1.0 ! set
      PRINT *, X
      CALL NEW
      CALL TOOL
      CALL LAST
      END
