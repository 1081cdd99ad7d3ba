// Placeholder scanner: one character per token until the real scanner lands.
#include "lexer/scanner.h"
#include "lexer/reader.h"

Scanner scanner;
Token yylval;

int yylex() {
    if (reader.curr_char == eof_mark) return tok_eof;
    int c = reader.curr_char;
    advance();
    return c;
}
