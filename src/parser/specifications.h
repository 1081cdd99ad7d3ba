// Specification statements: the type named by the last type keyword, the
// IMPLICIT state of the module, and the syntax checks of COMMON, IMPLICIT
// and type lengths that the grammar accepts but the language does not.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "symtab/type_codes.h"

struct Specifications {
    uint16_t decl_type;        // TypeCode of the last type keyword; kept across modules and files
    bool implicit_seen;        // an IMPLICIT statement with letter ranges in this module
    bool implicit_none_seen;   // IMPLICIT NONE in this module
};
extern Specifications specs;

// The subclass bit of a COMMON list value whose last item had a comma.
constexpr uint16_t trailing_comma = 0x400;

inline TypeCode decl_type() { return static_cast<TypeCode>(specs.decl_type); }

// A type keyword that may be followed by a length after '*'.
void type_keyword(uint16_t type);
// The length after INTEGER, REAL, COMPLEX or LOGICAL and '*'.
void arithmetic_length(const Token &length);
// DOUBLE PRECISION, or DOUBLE COMPLEX when the scanner marked the second
// word, which it does only under -dcomplex.
void double_precision_keyword(const Token &word);

// The end of an IMPLICIT statement with letter ranges, and of one with a
// single name after the keyword (IMPLICIT NONE).
void finish_implicit(const Token &keyword);
void implicit_single_name(const Token &keyword, const Token &name);

// Array declarators: the dimension count and the element count, each
// product keeping its low 16 bits; a bound that is not an integer constant
// makes the count 0 (unknown).
void count_dimension(Token &result, const Token &list, const Token &bound);
void bound_extent(Token &result, const Token &lower, const Token &upper);

// The value of a PARAMETER name is complete.
void end_parameter_value(const Token &name, const Token &value);

// COMMON lists.
void start_common_list(Token &list, const Token &item);
void extend_common_list(Token &list, const Token &head, const Token &item);
void take_list_end(Token &result, const Token &list);
void check_trailing_comma(const Token &list);
// A COMMON statement that begins with the blank block's items.
void finish_blank_common(Token &stmt, const Token &blank_list, const Token &last_list);
// A variable or array of a COMMON list: declared in the block, then typed.
void common_item(const Token &name, Token &result);
