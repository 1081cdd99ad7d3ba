// Expression typing: the data type and properties of every operand and
// result, the type checks of operators and assignments, and the folding of
// integer constant expressions.
#pragma once
#include <array>
#include <cstdint>
#include "lexer/token.h"
#include "symtab/type_codes.h"

// Entries > 0 are result types, 0 an illegal combination, < 0 a
// nonstandard one whose type is the absolute value. Indexed by any 4-bit
// type code: the noncomputational codes are never looked up, and only
// -dcomplex gives an operand the code dcpx.
constexpr unsigned type_table_size = 16;
using TypeTable = std::array<std::array<int8_t, type_table_size>, type_table_size>;
extern const TypeTable arith_table;
extern const TypeTable relational_table;
extern const TypeTable assignment_table;

void primary_type(const Token &name, Token &result);
void function_result_type(const Token &name, const Token *list, Token &result);
void binary_expr_type(const Token &left, const Token &op, const Token &right, Token &result);
void unary_expr_type(const Token &op, const Token &operand, Token &result);
void assignment_type(const Token &left, const Token &eq, const Token &right);
int16_t int_power(int16_t base, int16_t exponent);
// One integer operation in 16-bit two's complement; the division by zero
// is the caller's to report.
int16_t fold_integer(int op, int16_t l, int16_t r);
