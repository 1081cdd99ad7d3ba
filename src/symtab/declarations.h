// Declaration statements: each item of a type, DIMENSION, COMMON,
// EQUIVALENCE, PARAMETER, EXTERNAL or INTRINSIC statement, and the dummy
// arguments of a header, recorded in its local symbol.
#pragma once
#include "lexer/token.h"
#include "symtab/type_codes.h"

void declare_type(const Token &name, TypeCode type);
void declare_array(const Token &name, const Token &dimensions);
void declare_common_block(const Token &name, const Token *list);
// The blank COMMON list written first in a statement, declared at its end.
void declare_leading_blank_common(const Token &name, const Token &list);
void declare_common_item(const Token &name);
void equivalence_pair(const Token &a, const Token &b);
void declare_parameter(const Token &name, const Token &value);
void declare_external(const Token &name);
void declare_intrinsic(const Token &name);
void declare_dummy_argument(const Token &name);
