      PROGRAM Q
#include "stray.h"
      PRINT *, 1
      END
