// Debugging printouts of the hash table and the symbol tables at the end of
// each module.
#pragma once

struct ArgListHeader;
struct CommonListHeader;

void dump_tables();
void dump_arg_list(const ArgListHeader &h);
void dump_common_list(const CommonListHeader &h);
