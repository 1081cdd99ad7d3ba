// Stub: the subprogram checks arrive with their own change.
#include "global/subprogram_checks.h"

void check_subprograms() {}
void compare_arg_lists(const char *, const ArgListHeader &, const ArgListHeader &) {}
