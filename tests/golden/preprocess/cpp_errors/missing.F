      PROGRAM M
#include "nowhere.h"
      X = 1.0
      END
