// The source position the messages use.
#include "context/source_position.h"

uint16_t include_depth;
const char *current_file_name;
const char *current_module_name;
bool marked_include;

namespace {

// Before the reader is connected no source is being read: there is
// nothing to list and no position.
int list_nothing(uint16_t) { return 0; }
uint16_t no_position() { return 0; }

}  // namespace

SourceHooks source_hooks = {list_nothing, no_position, no_position, no_position};
