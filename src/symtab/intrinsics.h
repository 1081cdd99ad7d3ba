// The intrinsic functions of Fortran 77: how many arguments each takes, of
// which types, and the type of its value; after them the double complex and
// bit intrinsics, which only -dcomplex knows.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "limits.h"

struct IntrinsicFunction {
    const char *name;
    int16_t arg_count;      // n > 0 exactly n; -1 one or two; -2 two or more
    uint16_t arg_types;     // bit t set when an argument of TypeCode t is accepted
    uint8_t result_type;    // TypeCode; genr is the type of the argument
    // For a function of Fortran 77 that also takes a double complex argument
    // under -dcomplex, the type of its value then; undf when it takes none.
    uint8_t dcomplex_result = 0;
};

// The two argument-count rules that are not an exact count.
constexpr int16_t args_one_or_two = -1;
constexpr int16_t args_two_or_more = -2;

// The rows of Fortran 77 come first, then the extension rows.
constexpr unsigned intrinsic_count = 85;
constexpr unsigned extension_intrinsic_count = 27;
constexpr unsigned intrinsic_row_count = intrinsic_count + extension_intrinsic_count;
extern const IntrinsicFunction intrinsic_table[intrinsic_row_count];

inline bool is_extension_intrinsic(const IntrinsicFunction &row) { return &row >= intrinsic_table + intrinsic_count; }

// Name indexes: each slot holds a row number or intrinsic_slot_empty. Built
// once at start-up; a free slot must remain so that a failed lookup ends.
// The extension rows have an index of their own, looked in only under
// -dcomplex, so that without it lookups and clashes are those of Fortran 77.
constexpr uint8_t intrinsic_slot_empty = 255;
static_assert(intrinsic_slots > intrinsic_count && intrinsic_slots > extension_intrinsic_count,
              "intrinsic index needs a free slot");
static_assert(intrinsic_row_count < intrinsic_slot_empty, "row numbers must fit a byte");
struct IntrinsicIndex {
    uint8_t slot[intrinsic_slots];
    uint8_t extension_slot[intrinsic_slots];
};
extern IntrinsicIndex intrinsic_index;

// Builds the name indexes; returns the number of hash clashes met among the
// rows of Fortran 77.
uint32_t init_intrinsic_hash();
const IntrinsicFunction *find_intrinsic(const char *name);
// A name just made intrinsic by the row: the warning of -f77 for a row
// that is not of Fortran 77.
void note_extension_intrinsic(const IntrinsicFunction &row, const Token &name);
// One reference: list is the argument-list token, or none for no list.
void check_intrinsic_args(const Token *list, const IntrinsicFunction &row, const Token &name);
