// Stub: the I/O keyword table arrives with its own change.
#include "symtab/io_keywords.h"

void check_io_control(const Token &, const Token &, int16_t) {}
unsigned find_io_keyword(const char *) { return 0; }
