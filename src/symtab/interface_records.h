// The interface records hung on global symbols, which the whole-program
// checks and the project files work from, and the reference records a
// module hangs on its local symbols until its transfer.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "symtab/local_symbols.h"

// One definition, invocation, EXTERNAL declaration, passing as an argument
// or COMMON declaration of a name, hung on its local symbol until the
// module's transfer.
struct ReferenceRecord {
    uint32_t args;            // link of the first Token of its list, 0 for none
    ReferenceRecord *next;
    const char *file;         // the file being read, an include file's name inside one
    uint16_t line;
    uint16_t flags;
};
namespace ref {
enum Flag : uint16_t {
    external_decl = 1u << 0,   // made by an EXTERNAL statement
    passed_as_arg = 1u << 1,   // made because the name was passed as an argument
};
}  // namespace ref

struct ArgListElement {
    uint32_t dims_size;        // dimension word; 16 for a scalar name, 0 for an expression
    uint8_t type;
    uint8_t storage_class;
    uint16_t flags;
};
namespace arg {
enum Flag : uint16_t {
    lvalue = 1u << 0,
    set = 1u << 1,
    assigned = 1u << 2,
    used_before_set = 1u << 3,
    array = 1u << 4,
    array_element = 1u << 5,
    declared_external = 1u << 6,
};
}  // namespace arg

struct ArgListHeader {
    uint8_t type;
    uint8_t storage_class;
    uint32_t arg_count;
    ArgListElement *args;      // arg_count elements in argument order, or none
    GlobalSymbol *module;      // the module of the occurrence; none when there was none
    const char *file;          // the file that held the statement
    const char *top_file;      // the top-level file being processed; compared by identity
    uint16_t line;
    uint16_t flags;
    ArgListHeader *next;
};
namespace hdr {
enum Flag : uint16_t {
    definition = 1u << 0,
    call = 1u << 1,
    external_decl = 1u << 2,
    passed_as_arg = 1u << 3,
};
}  // namespace hdr

struct CommonListElement {
    uint32_t dims_size;        // dimension word; 16 for a scalar
    uint8_t type;
    uint8_t storage_class;
};

struct CommonListHeader {
    uint32_t var_count;
    uint16_t flags;            // 0 from source; carried through project files
    uint16_t line;
    CommonListElement *vars;   // var_count elements in storage order, or none
    GlobalSymbol *module;
    const char *file;
    const char *top_file;
    CommonListHeader *next;
};

inline int16_t packed_class(const ArgListHeader &h) { return static_cast<int16_t>(h.type + 16 * h.storage_class); }
inline int16_t packed_class(const ArgListElement &e) { return static_cast<int16_t>(e.type + 16 * e.storage_class); }
inline int16_t packed_class(const CommonListElement &e) { return static_cast<int16_t>(e.type + 16 * e.storage_class); }
// A procedure passed by a module that gives it no type of its own is
// recorded with the type undf and the class subprog, which no typed
// procedure and no data argument has: such a passing takes no part in the
// comparisons of types.
inline bool untyped_procedure(const ArgListHeader &h) { return h.type == type_undf && h.storage_class == class_subprog; }
inline bool untyped_procedure(const ArgListElement &e) { return e.type == type_undf && e.storage_class == class_subprog; }
// The printed name of a header's module: empty when it has none.
inline const char *module_name(const GlobalSymbol *m) { return m != nullptr ? m->name : ""; }

// A zero-filled record for the name token, in the current file at its line.
ReferenceRecord *new_reference_record(const Token &name);
// The module's reference records live until the next module begins.
void reset_reference_records();

// Allocation of interface records that live for the run: zero-filled, never
// freed; the failure message is the caller's.
ArgListHeader *allocate_arg_header(const char *failure);
ArgListElement *allocate_arg_elements(uint32_t n, const char *failure);
CommonListHeader *allocate_common_header(const char *failure);
CommonListElement *allocate_common_elements(uint32_t n, const char *failure);
