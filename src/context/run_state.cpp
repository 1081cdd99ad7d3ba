// The run's shared state.
#include "context/run_state.h"

Run run;
