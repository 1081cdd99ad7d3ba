// The intrinsic function table, its name index, and the check of one
// reference against its row.
#include "symtab/intrinsics.h"

#include <cstring>

#include "context/messages.h"
#include "context/settings.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"

namespace {
// Each mask sets the bit whose number is the TypeCode, so a row ORs together the types it accepts
// and check_intrinsic_args tests one with `1u << type`. The codes must stay below 16 to fit the
// 16-bit arg_types field.
constexpr uint16_t m_intg = 1u << type_intg;
constexpr uint16_t m_real = 1u << type_real;
constexpr uint16_t m_dble = 1u << type_dble;
constexpr uint16_t m_cplx = 1u << type_cplx;
constexpr uint16_t m_char = 1u << type_char;
constexpr uint16_t m_dcpx = 1u << type_dcpx;
constexpr int16_t one_or_two = args_one_or_two;
constexpr int16_t two_or_more = args_two_or_more;
}  // namespace

// Position carries meaning here. Rows 0 to 84 (INT to LLT) go into the main index and rows 85 to
// 111 (DCMPLX to MVBITS) into the extension index, so a row added to either part needs its count
// in the header raised as well. In a row such as ABS, type_genr gives the value the argument's
// type, while the trailing type_dble is the type of the value for a double complex argument.
const IntrinsicFunction intrinsic_table[intrinsic_row_count] = {
    {"INT", 1, m_intg | m_real | m_dble | m_cplx, type_intg},
    {"IFIX", 1, m_real, type_intg},
    {"IDINT", 1, m_dble, type_intg},
    {"REAL", 1, m_intg | m_real | m_dble | m_cplx, type_real, type_real},
    {"FLOAT", 1, m_intg, type_real},
    {"SNGL", 1, m_dble, type_real},
    {"DBLE", 1, m_intg | m_real | m_dble | m_cplx, type_dble, type_dble},
    {"CMPLX", one_or_two, m_intg | m_real | m_dble | m_cplx, type_cplx, type_cplx},
    {"ICHAR", 1, m_char, type_intg},
    {"CHAR", 1, m_intg, type_char},
    {"AINT", 1, m_real | m_dble, type_genr},
    {"DINT", 1, m_dble, type_dble},
    {"ANINT", 1, m_real | m_dble, type_genr},
    {"DNINT", 1, m_dble, type_dble},
    {"NINT", 1, m_real | m_dble, type_intg},
    {"IDNINT", 1, m_dble, type_intg},
    {"ABS", 1, m_intg | m_real | m_dble | m_cplx, type_genr, type_dble},
    {"IABS", 1, m_intg, type_intg},
    {"DABS", 1, m_dble, type_dble},
    {"CABS", 1, m_cplx, type_real},
    {"MOD", 2, m_intg | m_real | m_dble, type_genr},
    {"AMOD", 2, m_real, type_real},
    {"DMOD", 2, m_dble, type_dble},
    {"SIGN", 2, m_intg | m_real | m_dble, type_genr},
    {"ISIGN", 2, m_intg, type_intg},
    {"DSIGN", 2, m_dble, type_dble},
    {"DIM", 2, m_intg | m_real | m_dble, type_genr},
    {"IDIM", 2, m_intg, type_intg},
    {"DDIM", 2, m_dble, type_dble},
    {"DPROD", 2, m_real, type_dble},
    {"MAX", two_or_more, m_intg | m_real | m_dble, type_genr},
    {"MAX0", two_or_more, m_intg, type_intg},
    {"AMAX1", two_or_more, m_real, type_real},
    {"DMAX1", two_or_more, m_dble, type_dble},
    {"AMAX0", two_or_more, m_intg, type_real},
    {"MAX1", two_or_more, m_real, type_intg},
    {"MIN", two_or_more, m_intg | m_real | m_dble, type_genr},
    {"MIN0", two_or_more, m_intg, type_intg},
    {"AMIN1", two_or_more, m_real, type_real},
    {"DMIN1", two_or_more, m_dble, type_dble},
    {"AMIN0", two_or_more, m_intg, type_real},
    {"MIN1", two_or_more, m_real, type_intg},
    {"LEN", 1, m_char, type_intg},
    {"INDEX", 2, m_char, type_intg},
    {"AIMAG", 1, m_cplx, type_real, type_dble},
    {"CONJG", 1, m_cplx, type_cplx, type_dcpx},
    {"SQRT", 1, m_real | m_dble | m_cplx, type_genr, type_dcpx},
    {"DSQRT", 1, m_dble, type_dble},
    {"CSQRT", 1, m_cplx, type_cplx},
    {"EXP", 1, m_real | m_dble | m_cplx, type_genr, type_dcpx},
    {"DEXP", 1, m_dble, type_dble},
    {"CEXP", 1, m_cplx, type_cplx},
    {"LOG", 1, m_real | m_dble | m_cplx, type_genr, type_dcpx},
    {"ALOG", 1, m_real, type_real},
    {"DLOG", 1, m_dble, type_dble},
    {"CLOG", 1, m_cplx, type_cplx},
    {"LOG10", 1, m_real | m_dble, type_genr},
    {"ALOG10", 1, m_real, type_real},
    {"DLOG10", 1, m_dble, type_dble},
    {"SIN", 1, m_real | m_dble | m_cplx, type_genr, type_dcpx},
    {"DSIN", 1, m_dble, type_dble},
    {"CSIN", 1, m_cplx, type_cplx},
    {"COS", 1, m_real | m_dble | m_cplx, type_genr, type_dcpx},
    {"DCOS", 1, m_dble, type_dble},
    {"CCOS", 1, m_cplx, type_cplx},
    {"TAN", 1, m_real | m_dble, type_genr},
    {"DTAN", 1, m_dble, type_dble},
    {"ASIN", 1, m_real | m_dble, type_genr},
    {"DASIN", 1, m_dble, type_dble},
    {"ACOS", 1, m_real | m_dble, type_genr},
    {"DACOS", 1, m_dble, type_dble},
    {"ATAN", 1, m_real | m_dble, type_genr},
    {"DATAN", 1, m_dble, type_dble},
    {"ATAN2", 2, m_real | m_dble, type_genr},
    {"DATAN2", 2, m_dble, type_dble},
    {"SINH", 1, m_real | m_dble, type_genr},
    {"DSINH", 1, m_dble, type_dble},
    {"COSH", 1, m_real | m_dble, type_genr},
    {"DCOSH", 1, m_dble, type_dble},
    {"TANH", 1, m_real | m_dble, type_genr},
    {"DTANH", 1, m_dble, type_dble},
    {"LGE", 2, m_char, type_logl},
    {"LGT", 2, m_char, type_logl},
    {"LLE", 2, m_char, type_logl},
    {"LLT", 2, m_char, type_logl},

    // Double complex: conversion, parts, and the specifics of the generic
    // functions in both spellings.
    {"DCMPLX", one_or_two, m_intg | m_real | m_dble | m_cplx | m_dcpx, type_dcpx},
    {"DCONJG", 1, m_dcpx, type_dcpx},
    {"DIMAG", 1, m_dcpx, type_dble},
    {"DREAL", 1, m_dcpx, type_dble},
    {"ZABS", 1, m_dcpx, type_dble},
    {"CDABS", 1, m_dcpx, type_dble},
    {"ZSQRT", 1, m_dcpx, type_dcpx},
    {"CDSQRT", 1, m_dcpx, type_dcpx},
    {"ZEXP", 1, m_dcpx, type_dcpx},
    {"CDEXP", 1, m_dcpx, type_dcpx},
    {"ZLOG", 1, m_dcpx, type_dcpx},
    {"CDLOG", 1, m_dcpx, type_dcpx},
    {"ZSIN", 1, m_dcpx, type_dcpx},
    {"CDSIN", 1, m_dcpx, type_dcpx},
    {"ZCOS", 1, m_dcpx, type_dcpx},
    {"CDCOS", 1, m_dcpx, type_dcpx},
    // Bit manipulation on integers; MVBITS is a subroutine.
    {"IAND", 2, m_intg, type_intg},
    {"IOR", 2, m_intg, type_intg},
    {"IEOR", 2, m_intg, type_intg},
    {"NOT", 1, m_intg, type_intg},
    {"ISHFT", 2, m_intg, type_intg},
    {"ISHFTC", 3, m_intg, type_intg},
    {"IBITS", 3, m_intg, type_intg},
    {"BTEST", 2, m_intg, type_logl},
    {"IBSET", 2, m_intg, type_intg},
    {"IBCLR", 2, m_intg, type_intg},
    {"MVBITS", 5, m_intg, type_subr},
};

// Before init_intrinsic_hash runs, static storage leaves every slot 0, which is the row number of
// INT and not the empty mark. This is why probe needs a bound of its own.
IntrinsicIndex intrinsic_index;

// Building and lookup must both reduce a hash through this function and step with rehash;
// otherwise a lookup would follow a different path from the one by which the row was stored.
static unsigned intrinsic_home(uint32_t h) { return h % intrinsic_slots; }

// Enters rows first..end-1 in the index; returns the clashes met.
static uint32_t fill_index(uint8_t *index, unsigned first, unsigned end) {
    // Zero cannot stand for a free slot because it is a valid row number, so the slots are filled
    // with 255 first.
    for (unsigned s = 0; s < intrinsic_slots; s++) index[s] = intrinsic_slot_empty;
    uint32_t clashes = 0;
    for (unsigned i = first; i < end; i++) {
        uint32_t h = hash_text(intrinsic_table[i].name);
        // Each occupied slot met counts as one clash, so a name that passes two taken slots adds
        // two. The loop has no bound and relies on rehash reaching a free slot.
        while (index[intrinsic_home(h)] != intrinsic_slot_empty) {
            h = rehash(h);
            clashes++;
        }
        // The cast loses nothing, since the header asserts that row numbers stay below 255.
        index[intrinsic_home(h)] = static_cast<uint8_t>(i);
    }
    return clashes;
}

uint32_t init_intrinsic_hash() {
    // The clash count of the extension rows is dropped here, so the value returned covers the rows
    // of Fortran 77 alone.
    fill_index(intrinsic_index.extension_slot, intrinsic_count, intrinsic_row_count);
    return fill_index(intrinsic_index.slot, 0, intrinsic_count);
}

// The probe stops at a free slot; it is also bounded by the table size, so
// that a lookup in an index that was never built cannot go round forever.
static const IntrinsicFunction *probe(const uint8_t *index, unsigned first, unsigned end, const char *name) {
    // The comparison is by exact text and the table's names are in upper case, so a name must
    // arrive in upper case to be found.
    uint32_t h = hash_text(name);
    for (unsigned probes = 0; probes < intrinsic_slots; probes++, h = rehash(h)) {
        uint8_t row = index[intrinsic_home(h)];
        // A free slot proves the name absent, because fill_index would have put it there at the
        // latest. The range test also ends the search on a row that does not belong to this index:
        // in an extension index not yet built, slot value 0 is below `first` (85) and gives no
        // match.
        if (row == intrinsic_slot_empty || row < first || row >= end) return nullptr;
        if (std::strcmp(intrinsic_table[row].name, name) == 0) return &intrinsic_table[row];
    }
    return nullptr;
}

// The rows of Fortran 77 are searched first, and the extension rows only when that fails and the
// option is on. The result points into intrinsic_table itself, or is null when no row matches.
const IntrinsicFunction *find_intrinsic(const char *name) {
    const IntrinsicFunction *row = probe(intrinsic_index.slot, 0, intrinsic_count, name);
    if (row == nullptr && settings.dcomplex)
        row = probe(intrinsic_index.extension_slot, intrinsic_count, intrinsic_row_count, name);
    return row;
}

// The row must be the table's own element, as find_intrinsic returns it: is_extension_intrinsic
// compares addresses, so a copy of a row would be classed wrongly.
void note_extension_intrinsic(const IntrinsicFunction &row, const Token &name) {
    if (settings.f77 && is_extension_intrinsic(row))
        report_message(MessageId::nonstandard_intrinsic, name.line, name.col, {row.name});
}

static bool count_fits(int16_t rule, uint32_t count) {
    // A positive rule is an exact count and the two negative rules are ranges. Any other value
    // would accept every count, but no row of the table has one.
    if (rule > 0) return count == static_cast<uint32_t>(rule);
    if (rule == args_one_or_two) return count == 1 || count == 2;
    if (rule == args_two_or_more) return count >= 2;
    return true;
}

// The list is in reverse source order, so the last argument written sets
// the type that the others are compared with.
void check_intrinsic_args(const Token *list, const IntrinsicFunction &row, const Token &name) {
    // The list token is only the head; the arguments hang from its link. A reference with no list
    // counts as 0 arguments, which no row accepts, so it always gets the count message, placed at
    // the name for want of a list position.
    uint32_t count = list != nullptr ? list_length(list->link) : 0;
    if (!count_fits(row.arg_count, count)) {
        const Token &at = list != nullptr ? *list : name;
        report_message(MessageId::intrinsic_argument_count, at.line, at.col, {slot_name(token_slot(name))});
    }
    // A wrong count does not end the check. Whatever arguments are present still have their types
    // examined, so one reference can draw several messages.
    if (list == nullptr) return;
    unsigned first_type = 0;
    uint32_t visited = 0;
    for (const Token *t = linked_token(list->link); t != nullptr && visited < count;
         t = linked_token(t->link), visited++) {
        unsigned type = type_of_class(t->tclass);
        if (visited == 0) first_type = type;
        // A double complex argument is accepted either by the row's own mask, as for DCMPLX, or
        // through dcomplex_result. ABS lacks the m_dcpx bit, but its dcomplex_result is type_dble,
        // so such an argument passes.
        if (!(row.arg_types & (1u << type)) && !(type == type_dcpx && row.dcomplex_result != type_undf))
            report_message(MessageId::intrinsic_argument_type, t->line, t->col);
        if (type != first_type) report_message(MessageId::intrinsic_argument_types_differ, t->line, t->col);
    }
}
