// Stub: the debug dumps arrive with their own change.
#include "symtab/dumps.h"

void dump_tables() {}
void dump_arg_list(const ArgListHeader &) {}
void dump_common_list(const CommonListHeader &) {}
