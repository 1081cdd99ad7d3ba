#include "lexer/keywords.h"

void build_keyword_table() {}
int16_t keyword_code(const char *) { return 0; }
