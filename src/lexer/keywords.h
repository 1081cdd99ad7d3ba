// Keyword recognition: Fortran keywords are not reserved, so whether a word
// is a keyword depends on where it stands.
#pragma once
#include <cstdint>
#include "limits.h"

// Context bits of a keyword row. Rows also carry the values 4 and 8, which
// no rule reads; they only show in the trace.
constexpr uint16_t kw_statement_start = 1;   // a keyword only where a statement starts
constexpr uint16_t kw_not_before_paren = 2;  // with bit 1: not a keyword before '(' or '='
constexpr uint16_t kw_ends_start = 16;       // no second keyword may follow at the start
constexpr uint16_t kw_type_word = 32;        // CHARACTER, COMPLEX, INTEGER, ...

// Subclass of the PRECISION token that stands for the word COMPLEX of
// DOUBLE COMPLEX (under -dcomplex).
constexpr uint16_t double_complex_mark = 1;

struct KeywordRow {
    const char *text;   // null ends the table
    int16_t code;
    uint16_t context;
};

constexpr unsigned keyword_count = 53;
constexpr uint16_t keyword_slot_empty = 256;

extern const KeywordRow keyword_table[keyword_count + 1];

// One step from a word to its row: each slot holds a row number or
// keyword_slot_empty.
struct KeywordHash {
    uint16_t slot[keyword_slots];
};
extern KeywordHash keyword_hash;

void build_keyword_table();
// keyword_code for a word of a length that keywords have.
int16_t keyword_code_padded(const char *name, unsigned length, uint32_t hash);

// The lengths of the keywords' texts: a word of another length is no
// keyword, which most names of one letter can be told by at once.
constexpr unsigned shortest_keyword = 2;   // DO, GO, IF, TO
constexpr unsigned longest_keyword = 11;   // EQUIVALENCE
int16_t not_a_keyword();
// Decides whether the word just scanned is a keyword here, and returns its
// token code, or 0 for an identifier. The word is upper case, of the given
// length and hash_text, and can be read as 16 bytes, zero from its length on.
inline int16_t keyword_code(const char *name, unsigned length, uint32_t hash) {
    if (length < shortest_keyword || length > longest_keyword) return not_a_keyword();
    return keyword_code_padded(name, length, hash);
}

// The keyword text of a keyword token code, or null for any other code.
const char *keyword_name(int code);
