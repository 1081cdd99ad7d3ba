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

// Names keep at most this many characters; the rest are read and dropped.
constexpr unsigned max_name_length = 31;
// Character constants keep at most this many characters; all are counted.
constexpr unsigned max_string_length = 200;

// ASCII character classes of the source text. They take the reader's
// character values, markers included, and never depend on the locale.
constexpr bool is_white_char(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit_char(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter_char(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr int upper_char(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
