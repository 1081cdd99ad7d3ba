// The end-of-run checks of COMMON blocks declared in several modules.
#pragma once

struct CommonListHeader;

void check_common_blocks();
void compare_common_by_words(const char *name, const CommonListHeader &b, const CommonListHeader &c);
void compare_common_by_variables(const char *name, const CommonListHeader &b, const CommonListHeader &c);
