      SUBROUTINE NEW
      Y = 2.0 ! set
      PRINT *, Y
      END
