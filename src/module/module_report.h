// The end-of-module report on the local symbol table: names, usage lists,
// naming and portability findings.
#pragma once
#include <cstdint>

struct LocalSymbol;

void report_module(int16_t module_slot);
uint32_t find_non_unique_names(LocalSymbol **list);
void check_common_portability(LocalSymbol **blocks, uint32_t count);
void print_usage_list(LocalSymbol **list, uint32_t count, unsigned pattern, const char *phrase,
                      const char *module_name);
