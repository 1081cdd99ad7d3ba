// The parse of one file, and the parser's two messages.
#include "parser/parser.h"
#include "driver/messages.h"
#include "grammar.tab.h"
#include <cstring>

int16_t parse_file() { return yyparse() == 0 ? 0 : 1; }

// The generated parser names a full stack "memory exhausted"; the stack
// has a fixed size, so that is always an overflow of the depth limit.
void report_parse_error(const char *message) {
    report_error_here(std::strcmp(message, "memory exhausted") == 0 ? "yacc stack overflow" : "syntax error");
}
