// The end-of-run checks of subprograms: definitions, invocations and their
// arguments across every module of the run.
#pragma once

struct ArgListHeader;

void check_subprograms();
void compare_arg_lists(const char *name, const ArgListHeader &r, const ArgListHeader &h);
