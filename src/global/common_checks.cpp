// Stub: the COMMON block checks arrive with their own change.
#include "global/common_checks.h"

void check_common_blocks() {}
void compare_common_by_words(const char *, const CommonListHeader &, const CommonListHeader &) {}
void compare_common_by_variables(const char *, const CommonListHeader &, const CommonListHeader &) {}
