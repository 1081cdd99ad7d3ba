// Expression typing: the data type and properties of every operand and
// result, the type checks of operators and assignments, and the folding of
// integer constant expressions.
#pragma once
#include <cstdint>
#include "lexer/token.h"

// Entries > 0 are result types, 0 an illegal combination, < 0 a
// nonstandard one whose type is the absolute value.
extern const int8_t arith_table[8][8];
extern const int8_t relational_table[8][8];
extern const int8_t assignment_table[8][8];

void primary_type(const Token &name, Token &result);
void function_result_type(const Token &name, const Token *list, Token &result);
void binary_expr_type(const Token &left, const Token &op, const Token &right, Token &result);
void unary_expr_type(const Token &op, const Token &operand, Token &result);
void assignment_type(const Token &left, const Token &eq, const Token &right);
int16_t int_power(int16_t base, int16_t exponent);
// One integer operation in 16-bit two's complement; the division by zero
// is the caller's to report.
int16_t fold_integer(int op, int16_t l, int16_t r);
