// Stub: the intrinsic function table arrives with its own change.
#include "symtab/intrinsics.h"

const IntrinsicFunction intrinsic_table[intrinsic_count] = {};
uint32_t init_intrinsic_hash() { return 0; }
const IntrinsicFunction *find_intrinsic(const char *) { return nullptr; }
void check_intrinsic_args(const Token *, const IntrinsicFunction &, const Token &) {}
