// The intrinsic functions of Fortran 77: how many arguments each takes, of
// which types, and the type of its value.
#pragma once
#include <cstdint>
#include "lexer/token.h"

struct IntrinsicFunction {
    const char *name;
    int16_t arg_count;      // n > 0 exactly n; -1 one or two; -2 two or more
    uint16_t arg_types;     // bit t set when an argument of TypeCode t is accepted
    uint8_t result_type;    // TypeCode; genr is the type of the argument
};

constexpr unsigned intrinsic_count = 85;
extern const IntrinsicFunction intrinsic_table[intrinsic_count];

// Builds the name index; returns the number of hash clashes met.
uint32_t init_intrinsic_hash();
const IntrinsicFunction *find_intrinsic(const char *name);
// One reference: list is the argument-list token, or none for no list.
void check_intrinsic_args(const Token *list, const IntrinsicFunction &row, const Token &name);
