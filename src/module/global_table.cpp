// Reference records, the interface records of the global table, and the
// transfer of a finished module's interface into them.
#include "module/global_table.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "symtab/token_lists.h"
#include "names/arena.h"
#include "symtab/hashtable.h"
#include "symtab/expression_props.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A name's dimension word as the interface records carry it: an array's
// own word, 16 (no dimensions, one element) for every other name.
uint32_t dims_of(const LocalSymbol *e) {
    // For anything but a variable array the info word is not read, so whatever it holds there
    // cannot pass for a dimension word.
    if (e != nullptr && e->storage_class == class_variable && has_flag(*e, sym::array)) return e->info;
    return 16;
}

uint16_t flag_if(bool condition, uint16_t flag) { return condition ? flag : 0; }

// A procedure that the module only passes: no type statement, CALL or
// function reference gives it a type there, so symbol_type's subr is only
// a guess.
bool has_no_type_of_its_own(const LocalSymbol &e) {
    return e.storage_class == class_subprog && e.type == type_undf &&
           !(e.flags & (sym::invoked_as_function | sym::intrinsic));
}

// The inverse of packed_class: the type sits in the low four bits, the storage class in the next
// four. A packed 37 splits into type 5 and class 2, and 5 + 16 * 2 packs back to 37.
void split_class(int16_t packed, uint8_t &type, uint8_t &storage_class) {
    type = static_cast<uint8_t>(packed & 0xF);
    storage_class = static_cast<uint8_t>((packed >> 4) & 0xF);
}

}  // namespace

namespace {

// A header with one zero-filled element per token of the list; the elements
// are filled by the caller in argument order, element 0 the first argument.
ArgListHeader *new_arg_list(uint32_t first, uint16_t kind) {
    const char *failure = "Out of space for argument list";
    // The count fixes both the room and the numbering, so the list must not change between here
    // and the fill.
    uint32_t n = list_length(first);
    ArgListHeader *h = allocate_arg_header(failure);
    h->args = allocate_arg_elements(n, failure);
    h->arg_count = n;
    h->flags = kind;
    return h;
}

// The lists hold the last argument first: the k-th token from the head is
// argument n - 1 - k.
template <typename Fill>
void fill_in_argument_order(uint32_t first, uint32_t n, Fill fill) {
    // For the arguments A, B, C the list runs C, B, A: k = 0 puts C at index 2, then B goes to 1
    // and A to 0. n must be the true length of the list, or the unsigned index would wrap below
    // zero.
    uint32_t k = 0;
    for (const Token *t = linked_token(first); t != nullptr; t = linked_token(t->link)) fill(*t, n - 1 - k++);
}

// An expression has no name to look up and gives null. A name can also lack a local entry, so
// callers test the result in both cases.
const LocalSymbol *named_entry(const Token &t) {
    return (t.subclass & identifier) ? local_entry(token_slot(t)) : nullptr;
}

}  // namespace

// Usage flags come from the dummy argument's symbol and not from its token, so they tell what the
// whole module body did with it. That is why the list is built at transfer time, when the body has
// been read.
ArgListHeader *build_definition_list(uint32_t first) {
    ArgListHeader *h = new_arg_list(first, hdr::definition);
    fill_in_argument_order(first, h->arg_count, [h](const Token &t, uint32_t i) {
        ArgListElement &a = h->args[i];
        const LocalSymbol *e = named_entry(t);
        if (e != nullptr) {
            a.dims_size = dims_of(e);
            a.storage_class = e->storage_class;
            a.type = symbol_type(*e);
            a.flags = arg::lvalue | flag_if(has_flag(*e, sym::set), arg::set) |
                      flag_if(has_flag(*e, sym::assigned), arg::assigned) |
                      flag_if(has_flag(*e, sym::used_before_set), arg::used_before_set) |
                      flag_if(has_flag(*e, sym::array), arg::array) |
                      flag_if(has_flag(*e, sym::declared_external), arg::declared_external);
        } else {
            // With no entry to ask, type and class come from the token, and the flags stay zero
            // from the allocation: such an argument is not an lvalue.
            a.dims_size = 0;
            split_class(t.tclass, a.type, a.storage_class);
        }
    });
    return h;
}

ArgListHeader *build_invocation_list(uint32_t first) {
    ArgListHeader *h = new_arg_list(first, hdr::call);
    fill_in_argument_order(first, h->arg_count, [h](const Token &t, uint32_t i) {
        ArgListElement &a = h->args[i];
        split_class(t.tclass, a.type, a.storage_class);
        const LocalSymbol *e = named_entry(t);
        bool is_array = false;
        if (e != nullptr) {
            a.dims_size = dims_of(e);
            if (a.storage_class == class_subprog && has_no_type_of_its_own(*e)) a.type = type_undf;
            is_array = has_flag(*e, sym::array);
            a.flags |= flag_if(is_array, arg::array) | flag_if(has_flag(*e, sym::declared_external), arg::declared_external);
        }
        if (is_array && !(t.subclass & whole_array)) a.flags |= arg::array_element;
        if (t.subclass & lvalue)
            a.flags |= arg::lvalue | flag_if(t.subclass & has_value, arg::set) |
                       flag_if(t.subclass & was_assigned, arg::assigned) |
                       flag_if(t.subclass & was_used_before_set, arg::used_before_set);
        else
            a.flags |= arg::set;
    });
    return h;
}

ArgListHeader *new_external_header() { return allocate_arg_header("Out of space for external decl\n"); }

CommonListHeader *build_common_list(uint32_t first) {
    const char *failure = "Out of space for common list";
    uint32_t n = list_length(first);
    CommonListHeader *h = allocate_common_header(failure);
    h->vars = allocate_common_elements(n, failure);
    h->var_count = n;
    fill_in_argument_order(first, n, [h](const Token &t, uint32_t i) {
        CommonListElement &v = h->vars[i];
        // A variable without a local entry still takes its place in the list, as type_undf with
        // dimension word 16, so the positions of the others do not shift.
        const LocalSymbol *e = local_entry(token_slot(t));
        v.dims_size = dims_of(e);
        v.type = e != nullptr ? symbol_type(*e) : type_undf;
    });
    return h;
}

namespace {

// Each record is put at the head of the global chain: refs r1, r2 leave h2, h1 and then the older
// headers. L.arg_header ends on the header of the last record walked.
void transfer_definitions(LocalSymbol &L, GlobalSymbol &G, GlobalSymbol *M, const char *T) {
    for (ReferenceRecord *r = L.refs; r != nullptr; r = r->next) {
        ArgListHeader *h = build_definition_list(r->args);
        // The local entry is a class_variable, but the global record says class_subprog, the same
        // class transfer_references gives a call, so the two can be compared.
        h->storage_class = class_subprog;
        h->type = symbol_type(L);
        h->module = M;
        h->file = r->file;
        h->top_file = T;
        h->line = r->line;
        h->next = G.arg_lists;
        G.arg_lists = h;
        L.arg_header = h;
    }
    // The flags are ORed in, so the global symbol gathers them over all modules that define or
    // reference the name.
    G.flags |= L.flags & (sym::set | sym::used | sym::declared_external | sym::library_module);
}

void transfer_references(LocalSymbol &L, GlobalSymbol &G, GlobalSymbol *M, const char *T) {
    for (ReferenceRecord *r = L.refs; r != nullptr; r = r->next) {
        bool no_args = (r->flags & (ref::external_decl | ref::passed_as_arg)) != 0;
        ArgListHeader *h = no_args ? new_external_header() : build_invocation_list(r->args);
        h->storage_class = class_subprog;
        h->type = (r->flags & ref::passed_as_arg) && has_no_type_of_its_own(L) ? type_undf : symbol_type(L);
        h->module = M;
        h->file = r->file;
        h->top_file = T;
        h->line = r->line;
        if (r->flags & ref::external_decl) h->flags |= hdr::external_decl;
        if (r->flags & ref::passed_as_arg) h->flags |= hdr::passed_as_arg;
        h->next = G.arg_lists;
        G.arg_lists = h;
        L.arg_header = h;
    }
    G.flags |= L.flags & (sym::used | sym::declared_external);
    if (settings.global)
        std::fprintf(run.list_file, "\nmodule %s local used=%d global used=%d", G.name, has_flag(L, sym::used) ? 1 : 0,
                     (G.flags & sym::used) ? 1 : 0);
}

// The variables of all the module's COMMON statements that name the block,
// joined into one list in reverse storage order.
uint32_t join_common_lists(const ReferenceRecord *first) {
    uint32_t head = 0;
    Token *tail = nullptr;
    for (const ReferenceRecord *r = first; r != nullptr; r = r->next) {
        // A record without variables has no token to link from and must not become the tail.
        if (r->args == 0) continue;
        // The token links are changed in place, so a block's lists can be joined only once; a
        // second join would tie the chain into a loop. With the newest statement first in refs, X,
        // Y followed by Z gives Z, Y, X, which build_common_list numbers X = 0, Y = 1, Z = 2.
        if (tail == nullptr)
            head = r->args;
        else
            tail->link = r->args;
        tail = linked_token(r->args);
        while (tail->link != 0) tail = linked_token(tail->link);
    }
    return head;
}

void transfer_common(LocalSymbol &L, GlobalSymbol &G, GlobalSymbol *M, const char *T) {
    CommonListHeader *h = build_common_list(join_common_lists(L.refs));
    h->module = M;
    // One header stands for all of the block's statements, so its line and file are those of the
    // first record in the chain. The caller has made sure that refs is not null.
    h->line = L.refs->line;
    h->file = L.refs->file;
    h->top_file = T;
    h->next = G.common_lists;
    G.common_lists = h;
    // check_common_portability reads this pointer, so the transfer has to run before the module's
    // report.
    L.common_header = h;
}

// A procedure the module referenced before a later ENTRY statement made it
// a dummy argument: the global entry made for it at the reference holds
// nothing and is taken back, as a dummy procedure has none.
void withdraw_dummy_procedures() {
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        const LocalSymbol &L = symbols.local[i];
        if (!has_flag(L, sym::argument) || has_flag(L, sym::entry)) continue;
        GlobalSymbol *G = names.slots[find_slot(L.name)].glob;
        if (G != nullptr && G->index >= symbols.module_globals_from && G->arg_lists == nullptr) withdraw_global(*G);
    }
}

}  // namespace

void transfer_module_interface(int16_t module_slot) {
    withdraw_dummy_procedures();
    GlobalSymbol *M = module_slot >= 0 ? names.slots[module_slot].glob : nullptr;
    const char *T = run.top_file_name;
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        LocalSymbol &L = symbols.local[i];
        // The module's name and its ENTRY names always carry their
        // definitions, even when the same name was also made a dummy
        // argument or an array.
        bool definition = L.storage_class == class_variable && has_flag(L, sym::entry);
        if (!definition && (L.flags & (sym::argument | sym::intrinsic | sym::array))) continue;
        HashEntry &s = names.slots[find_slot(L.name)];
        if (definition) {
            if (s.glob == nullptr) {
                print_stderr("\nOops! subprog %s not in global symtab", L.name);
                continue;
            }
            transfer_definitions(L, *s.glob, M, T);
        } else if (L.storage_class == class_subprog) {
            if (s.glob == nullptr) {
                print_stderr("\nOops! subprog %s not in global symtab", L.name);
                continue;
            }
            transfer_references(L, *s.glob, M, T);
        } else if (L.storage_class == class_common && L.refs != nullptr) {
            if (s.Cglob == nullptr) {
                print_stderr("\nOops! common block %s not in global symtab", L.name);
                continue;
            }
            transfer_common(L, *s.Cglob, M, T);
        }
    }
}
