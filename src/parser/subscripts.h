// Constant subscripts and substring bounds against the constant bounds and
// lengths the module declares, under the structure switch.
#pragma once
#include <cstdint>
#include <vector>
#include "context/settings.h"
#include "lexer/token.h"
#include "types/typing.h"

// The dimensions of an array Fortran 77 allows.
constexpr unsigned max_dimensions = 7;

struct DimBounds {
    int32_t lower, upper;
    bool known;              // both bounds constant: neither adjustable nor assumed
};

// What a local name's declarations give: its array bounds, its length and
// its value as a PARAMETER.
struct DeclaredShape {
    uint8_t dims;            // 0: none recorded
    DimBounds dim[max_dimensions];
    int32_t length;          // a character variable's constant length; 0 for none known
    bool value_known;
    int64_t value;           // an integer PARAMETER's value in full
};

// The exact value of an integer constant expression, by its place: the
// 16 bits the typing folds to cannot tell a bound of 70000 from 4464.
struct ExactValue {
    uint16_t line;
    uint8_t col;
    bool known;
    int64_t value;
};

// A name plus or minus a constant, by the place of the expression.
struct NameOffset {
    uint16_t line;
    uint8_t col;
    uint16_t slot;
    int16_t offset;
};

struct SubscriptState {
    std::vector<DeclaredShape> shapes;  // by local symbol index
    DimBounds pending[max_dimensions];  // the declarator being read
    uint8_t pending_count;
    bool pending_lost;                  // more dimensions than Fortran has
    int32_t statement_length;           // the type statement's length; 0 for none known
    int32_t item_length;                // the length just read after '*'
    std::vector<NameOffset> offsets;    // of the statement being read
    std::vector<ExactValue> exact;      // of the statement being read
    const Token *substring_lower, *substring_upper;
    Token lower, upper;                 // the substring range just read
};
extern SubscriptState subscripts;

// The full value of an integer constant: a written one, a PARAMETER name,
// or an expression folded in the statement being read.
bool exact_value(const Token &t, int64_t &v);

// Per module and per statement.
void reset_subscripts();
void end_subscript_statement();

void note_dim_bound(const Token *lower, const Token *upper);
void note_array_shape(const Token &name);
void note_char_length(const Token *length);
void note_statement_length(bool has_length);
void note_char_item(const Token &name, bool own_length);
void note_folded(const Token &left, const Token &op, const Token &right, const Token &result);
void note_folded_unary(const Token &op, const Token &operand, const Token &result);
void note_parameter_value(const Token &name, const Token &value);
void note_dimension_value(const Token &bound);
void note_subscripts(const Token &name, const Token &list);
void note_substring_range(const Token *lower, const Token *upper);
void note_substring(const Token &name);

// A bound of an array declarator: lower none for the default 1, upper none
// for '*'.
inline void dim_bound(const Token *lower, const Token *upper) {
    if (settings.structure) note_dim_bound(lower, upper);
}
// The declarator of the name is complete.
inline void array_shape(const Token &name) {
    if (settings.structure) note_array_shape(name);
}
// A character length after '*'; none for (*).
inline void char_length(const Token *length) {
    if (settings.structure) note_char_length(length);
}
// CHARACTER, with the length just read or none.
inline void statement_char_length(bool has_length) {
    if (settings.structure) note_statement_length(has_length);
}
// A name of a CHARACTER statement, with a length of its own or not.
inline void char_item_length(const Token &name, bool own_length) {
    if (settings.structure) note_char_item(name, own_length);
}
// A binary or unary arithmetic expression, typed and folded, and its value
// kept in full.
void fold_with_values(const Token &left, const Token &op, const Token &right, Token &result);
void fold_unary_with_values(const Token &op, const Token &operand, Token &result);
inline void folded_expr(const Token &left, const Token &op, const Token &right, Token &result) {
    if (settings.structure)
        fold_with_values(left, op, right, result);
    else
        binary_expr_type(left, op, right, result);
}
inline void folded_unary_expr(const Token &op, const Token &operand, Token &result) {
    if (settings.structure)
        fold_unary_with_values(op, operand, result);
    else
        unary_expr_type(op, operand, result);
}
// The full value of an expression that has been typed.
inline void folded_value(const Token &left, const Token &op, const Token &right, const Token &result) {
    if (settings.structure) note_folded(left, op, right, result);
}
// A dimension bound's value, before the bound's token is given the 16-bit one.
inline void dimension_value(const Token &bound) {
    if (settings.structure) note_dimension_value(bound);
}
// A PARAMETER name's value.
inline void parameter_value(const Token &name, const Token &value) {
    if (settings.structure) note_parameter_value(name, value);
}
// The subscripts of an array element.
inline void constant_subscripts(const Token &name, const Token &list) {
    if (settings.structure) note_subscripts(name, list);
}
// A substring range, each bound none when left out, and the name or array
// element it applies to.
inline void substring_range(const Token *lower, const Token *upper) {
    if (settings.structure) note_substring_range(lower, upper);
}
inline void substring_bounds(const Token &name) {
    if (settings.structure) note_substring(name);
}
