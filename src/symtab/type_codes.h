// Data-type and storage-class codes shared by the whole checker, with their
// printed names. Symbols, expression tokens and list records pack a type and
// a storage class into one byte, the type in the low four bits.
#pragma once
#include <cstdint>

enum TypeCode : uint8_t {
    type_undf = 0,
    type_intg = 1,
    type_real = 2,
    type_dble = 3,
    type_cplx = 4,
    type_logl = 5,
    type_char = 6,
    type_holl = 7,
    type_genr = 8,
    type_subr = 9,
    type_comm = 10,
    type_prog = 11,
    type_data = 12,
    type_labl = 13,
    // DOUBLE COMPLEX and COMPLEX*16, under -dcomplex only. It takes a code
    // past the others so that every code written before it keeps its number.
    type_dcpx = 14,
};
constexpr unsigned type_code_count = 15;

// The codes an operand may have in arithmetic: undf to holl, and dcpx.
// Tested in that order, so that the codes of Fortran 77 cost one comparison.
constexpr bool is_computational(unsigned type) { return type <= type_holl || type == type_dcpx; }

enum StorageClass : uint8_t {
    class_variable = 0,
    class_subprog = 1,
    class_common = 2,
    class_stmt_fun = 3,
    class_label = 4,
};

constexpr int16_t pack_class(TypeCode type, StorageClass storage) {
    return static_cast<int16_t>(type + 16 * storage);
}
inline TypeCode type_of_class(int16_t packed) { return static_cast<TypeCode>(packed & 0xF); }

// A statement label in an argument list: type labl, storage class label.
constexpr int16_t label_class = pack_class(type_labl, class_label);
static_assert(label_class == 77);

inline constexpr const char *type_names[type_code_count] = {
    "undf", "intg", "real", "dble", "cplx", "logl", "char",
    "holl", "genr", "subr", "comm", "prog", "data", "labl", "dcpx",
};

// The low four bits of a packed class can reach 15; codes past the table
// print as undf rather than read beyond it.
inline const char *type_name(int16_t packed) {
    unsigned code = static_cast<unsigned>(packed) & 0xF;
    return code < type_code_count ? type_names[code] : type_names[type_undf];
}
