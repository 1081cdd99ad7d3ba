// Values that the expression grammar gives written constants and labels,
// and the expression traces of the grammar switch.
#pragma once
#include "lexer/token.h"
#include "symtab/type_codes.h"

// A numeric constant: its type, no properties yet (a DATA value keeps none).
void constant_value_class(Token &t, TypeCode type);
// A complex constant: double complex when the scanner found a double
// precision part under -dcomplex, else complex.
void complex_constant_class(Token &t);
// A character, Hollerith or logical constant used as a primary.
void literal_primary(Token &t, TypeCode type);
// The portability warning for a Hollerith constant in an expression.
void hollerith_portability(const Token &t);
// A statement label given as an argument or a '*' dummy argument.
void label_value(Token &t);

// Traces of a complete expression and of a name used as a primary.
void trace_expression(const Token &e);
void trace_name(const Token &name);

// A bare name is marked used by the construct that consumes it.
void use_if_name(const Token &e);
// Both bounds of a substring range.
void use_substring_bounds(const Token &lower, const Token &upper);

// A name used in an expression: its local entry and its type.
void name_reference(const Token &name, Token &result);
// A division, with the warning of the division switch.
void divide(const Token &left, const Token &op, const Token &right, Token &result);

// The special expression kinds and what their places require.
void const_expression(const Token &e);
void int_expression(const Token &e);
void do_bound_expression(const Token &e);
void int_const_expression(const Token &e);
void dim_expression(const Token &e, Token &result);

// name(list) in an expression: an array element or a function reference,
// by whether the name is an array.
void element_or_call(const Token &name, Token &list, Token &result);
// An item of a subscript or argument list; returns the new list head.
uint32_t expression_list_item(uint32_t head, const Token &item);
