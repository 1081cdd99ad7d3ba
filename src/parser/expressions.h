// Values that the expression grammar gives written constants and labels,
// and the expression traces of the grammar switch.
#pragma once
#include "lexer/token.h"
#include "symtab/type_codes.h"

// A numeric constant: its type, no properties yet (a DATA value keeps none).
void constant_value_class(Token &t, TypeCode type);
// A character, Hollerith or logical constant used as a primary.
void literal_primary(Token &t, TypeCode type);
// The portability warning for a Hollerith constant in an expression.
void hollerith_portability(const Token &t);
// A statement label given as an argument or a '*' dummy argument.
void label_value(Token &t);

// Traces of a complete expression and of a name used as a primary.
void trace_expression(const Token &e);
void trace_name(const Token &name);
