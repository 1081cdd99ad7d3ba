// The local symbol table of the module being read, the global symbol table
// that outlives modules, implicit typing, and the marking of how each name
// is used, set and used before being set.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "limits.h"
#include "symtab/chunked_table.h"
#include "symtab/type_codes.h"

struct ReferenceRecord;
struct ArgListHeader;
struct CommonListHeader;
struct IntrinsicFunction;

// Flag bits of local and global symbols.
namespace sym {
enum Flag : uint16_t {
    used = 1u << 0,                  // the value, or the procedure, is used
    set = 1u << 1,                   // may have received a value
    assigned = 1u << 2,              // received one by assignment, DATA, READ or DO
    used_before_set = 1u << 3,       // used where set was still clear
    current_module = 1u << 4,        // the name of the module being read
    library_module = 1u << 5,        // a module read while the library switch was on
    array = 1u << 6,                 // declared with dimensions
    in_common = 1u << 7,             // in a COMMON block, directly or through EQUIVALENCE
    entry = 1u << 8,                 // an entry-point name of the module
    parameter = 1u << 9,             // a PARAMETER constant
    argument = 1u << 10,             // a dummy argument
    external = 1u << 11,             // external procedure or statement function: never intrinsic
    intrinsic = 1u << 12,            // an intrinsic function
    invoked_as_function = 1u << 13,  // referenced as a function
    include_parameter = 1u << 14,    // a PARAMETER defined in an include file
    declared_external = 1u << 15,    // named in an EXTERNAL or INTRINSIC statement
};
}  // namespace sym

// What the design keeps in one `info` word is held in separate fields, each
// used by the entries that need it; clear_info empties them all.
struct LocalSymbol {
    const char *name;                     // the same text as the name's hash slot
    uint32_t info;                        // an array's dimension word, or an integer PARAMETER's value
    ReferenceRecord *refs;                // definitions, references and declarations, newest first
    const IntrinsicFunction *intrinsic;   // the table row of an intrinsic function
    ArgListHeader *arg_header;            // after the transfer: the last header built for it
    CommonListHeader *common_header;      // after the transfer: the block's declaration here
    LocalSymbol *equiv_link;              // next member of its EQUIVALENCE ring
    uint8_t type;                         // TypeCode
    uint8_t storage_class;                // StorageClass
    uint16_t flags;
    uint32_t index;                       // position in the table
    uint16_t first_line;                  // where the name first appears in the module
    const char *first_file;
};

struct GlobalSymbol {
    const char *name;                     // in the global name space
    ArgListHeader *arg_lists;             // subprogram: its headers, newest first
    CommonListHeader *common_lists;       // COMMON block: its declarations, newest first
    uint8_t type;
    uint8_t storage_class;
    uint16_t flags;
    uint32_t index;
};

// Dimension word of an array: the number of dimensions in bits 0..3, the
// element count above them.
inline uint32_t dimension_count(uint32_t word) { return word & 0xF; }
inline uint32_t element_count(uint32_t word) { return word >> 4; }

struct SymbolTables {
    ChunkedTable<LocalSymbol> local;
    ChunkedTable<GlobalSymbol> global;
    uint32_t max_local = max_local_symbols;    // the capacities in force
    uint32_t max_global = max_global_symbols;
    uint32_t module_globals_from;              // the first global entry made by the module being read
    uint8_t implicit_type[26];
};
extern SymbolTables symbols;

inline int16_t packed_class(const LocalSymbol &e) {
    return static_cast<int16_t>(e.type + 16 * e.storage_class);
}
inline bool has_flag(const LocalSymbol &e, uint16_t f) { return (e.flags & f) != 0; }

// Creation of entries; both end the run when their table is full.
LocalSymbol *install_local(uint16_t slot, TypeCode type, StorageClass storage_class, uint16_t line);
GlobalSymbol *install_global(uint16_t slot, TypeCode type, StorageClass storage_class);
// Takes back a global entry that the module being read has made and that
// holds no records; the entries made after it move down one place.
void withdraw_global(GlobalSymbol &g);
// The run starts with no global symbols; a module with no local ones.
void reset_global_symbols();
void reset_local_symbols();
// begin_module_tables' part: the implicit typing of a new module.
void reset_implicit_types();

// The name's local entry (through `loc`), or none.
LocalSymbol *local_entry(uint16_t slot);
// The name's local entry, made a variable of no type when it has none.
LocalSymbol *local_entry_or_new(const Token &name);
inline uint16_t token_slot(const Token &t) { return static_cast<uint16_t>(t.value.integer); }

// Empties the entry's info, whatever it holds.
void clear_info(LocalSymbol &e);
// Makes the entry a procedure, keeping its type. A name that was not one
// loses its info (a dimension word or value means nothing for a procedure)
// and with it its being an array; a procedure keeps its records or its
// intrinsic row.
void make_procedure(LocalSymbol &e);

void declare_if_new(const Token &name);
TypeCode symbol_type(const LocalSymbol &e);
void set_implicit_range(TypeCode type, int first, int last);

void mark_used(const Token &name);
void mark_set(const Token &name);
void mark_do_variable(const Token &name);
void set_label_variable(const Token &name);
void use_label_variable(const Token &name);
void use_parameter(const Token &name);
void clear_used_before_set();
// Sets `set` on every member of the entry's EQUIVALENCE ring.
void set_through_ring(LocalSymbol &e);
// Calls change on every member of the ring, starting with e.
template <typename Change>
void through_ring(LocalSymbol *e, Change change) {
    LocalSymbol *p = e;
    do {
        change(*p);
        p = p->equiv_link;
    } while (p != e);
}

// Value of an integer constant expression (16 bits).
int16_t constant_value(const Token &t);
void check_subscripts(const Token &name, const Token &subscripts);

// Token lists, given by the link of their first Token.
uint32_t list_length(uint32_t first);
uint32_t reverse_list(uint32_t first);

// High-water marks for the resource report.
struct SymbolUsage {
    uint32_t local_symbols_high;
    uint32_t local_names_high;
    uint32_t token_space_high;
};
extern SymbolUsage symbol_usage;
void record_resource_marks();
