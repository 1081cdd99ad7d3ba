// The parse of one file.
#include "parser/parser.h"
#include "grammar.tab.h"

int16_t parse_file() { return yyparse() == 0 ? 0 : 1; }
