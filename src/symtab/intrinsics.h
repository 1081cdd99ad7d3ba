// The intrinsic functions of Fortran 77: how many arguments each takes, of
// which types, and the type of its value.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "limits.h"

struct IntrinsicFunction {
    const char *name;
    int16_t arg_count;      // n > 0 exactly n; -1 one or two; -2 two or more
    uint16_t arg_types;     // bit t set when an argument of TypeCode t is accepted
    uint8_t result_type;    // TypeCode; genr is the type of the argument
};

// The two argument-count rules that are not an exact count.
constexpr int16_t args_one_or_two = -1;
constexpr int16_t args_two_or_more = -2;

constexpr unsigned intrinsic_count = 85;
extern const IntrinsicFunction intrinsic_table[intrinsic_count];

// Name index: each slot holds a row number or intrinsic_slot_empty. Built
// once at start-up; a free slot must remain so that a failed lookup ends.
constexpr uint8_t intrinsic_slot_empty = 255;
static_assert(intrinsic_slots > intrinsic_count, "intrinsic index needs a free slot");
static_assert(intrinsic_count < intrinsic_slot_empty, "row numbers must fit a byte");
struct IntrinsicIndex {
    uint8_t slot[intrinsic_slots];
};
extern IntrinsicIndex intrinsic_index;

// Builds the name index; returns the number of hash clashes met.
uint32_t init_intrinsic_hash();
const IntrinsicFunction *find_intrinsic(const char *name);
// One reference: list is the argument-list token, or none for no list.
void check_intrinsic_args(const Token *list, const IntrinsicFunction &row, const Token &name);
