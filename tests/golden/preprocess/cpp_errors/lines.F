      PROGRAM L
      X = 1.0
#line 40 "other.F"
      Y = X +
      END
