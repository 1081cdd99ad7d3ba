C     What is reported depends on DBL, LIMIT and the block in blk.h.
#ifndef LIMIT
#define LIMIT 'ten'
#endif
      PROGRAM MAIN
      INTEGER N
#ifdef DBL
      DOUBLE PRECISION X
#else
      REAL X
#endif
#include "blk.h"
      X = 1.0
      TOTAL = X
      N = LIMIT
      CALL SUB(X, N)
      END
      SUBROUTINE SUB(Y, M)
      DOUBLE PRECISION Y
      INTEGER M
      Y = M
      END
