// Placeholder until the grammar lands: pulls the whole token stream.
#include "parser/parser.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"

void reset_parser_state() {
    reader.initialflag = true;
    scanner.last_token_class = tok_eos;
    scanner.implicit_context = false;
    scanner.letter_context = false;
    scanner.expr_context = false;
}

int16_t parse_file() {
    while (yylex() != tok_eof) {
    }
    return 0;
}

void start_module(Token *) {}
