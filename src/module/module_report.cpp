// Stub: the end-of-module report arrives with its own change.
#include "module/module_report.h"

void report_module(int16_t) {}
uint32_t find_non_unique_names(LocalSymbol **) { return 0; }
void check_common_portability(LocalSymbol **, uint32_t) {}
void print_usage_list(LocalSymbol **, uint32_t, unsigned, const char *, const char *) {}
