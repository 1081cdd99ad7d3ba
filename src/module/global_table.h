// The global table's interface records built from a finished module's
// reference records, and the transfer that hangs them on global symbols.
#pragma once
#include <cstdint>
#include "symtab/interface_records.h"

ArgListHeader *build_definition_list(uint32_t first);
ArgListHeader *build_invocation_list(uint32_t first);
ArgListHeader *new_external_header();
CommonListHeader *build_common_list(uint32_t first);

// Moves the module's interface into the global table.
void transfer_module_interface(int16_t module_slot);
