// The parse of one file.
#include "parser/parser.h"

// Generated from grammar.y.
int yyparse();

int16_t parse_file() { return yyparse() == 0 ? 0 : 1; }

void finish_parse() {
    start_module(nullptr);
    discard_unfinished_statement();
}
