// The token scanner: the parser's yylex, steered by the parser's context flags.
#pragma once
#include <cstdint>
#include "lexer/token.h"

struct Scanner {
    int16_t last_token_class;  // code of the previous token
    int16_t stmt_keyword;      // code of the word that began the current statement
    bool letter_context;       // IMPLICIT letter ranges: letters are tok_letter
    bool implicit_context;     // inside IMPLICIT: type words are keywords anywhere
    bool format_context;       // FORMAT items: edit descriptors
    bool type_length_context;  // after a type word's '*': integers only
    bool expr_context;         // '(' may start a complex constant
};
extern Scanner scanner;
extern Token yylval;

int yylex();
