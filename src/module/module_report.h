// The end-of-module report on the local symbol table: names, usage lists,
// naming and portability findings.
#pragma once
#include <cstdint>

struct LocalSymbol;

// The whole report on the module named in the slot; the switches decide
// which sections appear.
void report_module(int16_t module_slot);

// Gives the parser's module wrap-up the transfer and this report.
void connect_module_wrap_up();

// Fills list with the local entries whose name clashes with another local
// name in its first six characters, in table order; returns their number.
// The list must hold as many entries as the local table.
uint32_t find_non_unique_names(LocalSymbol **list);

// The portability warnings on the module's COMMON blocks, given sorted.
void check_common_portability(LocalSymbol *const *blocks, uint32_t count);

// One usage section: the variables of the list whose used, set and
// used-before-set state equals the pattern.
void print_usage_list(LocalSymbol *const *list, uint32_t count, unsigned pattern, const char *phrase,
                      const char *module_name);

// Sorts by name, ascending byte-wise; equal names keep their order.
void sort_by_name(LocalSymbol **list, uint32_t count);
