// Local and global symbol entries, implicit typing and usage marking.
#include "symtab/local_symbols.h"
#include "context/messages.h"
#include "context/source_position.h"
#include "symtab/interface_records.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/expression_props.h"
#include <cassert>

// Hash slots and EQUIVALENCE links hold plain pointers to entries in these tables, so an entry
// must keep its address while others are added.
SymbolTables symbols;
SymbolUsage symbol_usage;

LocalSymbol *install_local(uint16_t slot, TypeCode type, StorageClass storage_class, uint16_t line) {
    if (symbols.local.count >= symbols.max_local) fatal("\nOops! out of space in local symbol table.\n");
    uint32_t index = symbols.local.count;
    LocalSymbol *e = symbols.local.push();
    HashEntry &h = names.slots[slot];
    note_slot_use(slot);
    // A COMMON block has a link of its own in the hash slot, so a block and a variable with the
    // same name can have separate entries.
    if (storage_class == class_common)
        h.Cloc = e;
    else
        h.loc = e;
    e->name = h.name;
    e->type = type;
    e->storage_class = storage_class;
    // A new entry is a ring of one. through_ring depends on this, since it follows the links until
    // it is back at its start.
    e->equiv_link = e;
    e->index = index;
    e->first_line = line;
    e->first_file = current_file_name;
    return e;
}

GlobalSymbol *install_global(uint16_t slot, TypeCode type, StorageClass storage_class) {
    if (symbols.global.count >= symbols.max_global) fatal("\nOops! out of space in global symbol table.\n");
    uint32_t index = symbols.global.count;
    HashEntry &h = names.slots[slot];
    // The name is copied first: a full name space ends the run before the
    // entry exists.
    const char *name = store_global_string(h.name);
    GlobalSymbol *g = symbols.global.push();
    if (storage_class == class_common)
        h.Cglob = g;
    else
        h.glob = g;
    g->name = name;
    g->type = type;
    g->storage_class = storage_class;
    g->index = index;
    return g;
}

void withdraw_global(GlobalSymbol &g) {
    // The index is saved because `g` refers to a place in the table, and the first move below
    // overwrites that place with the next entry.
    uint32_t index = g.index;
    assert(index >= symbols.module_globals_from && g.arg_lists == nullptr && g.common_lists == nullptr);
    HashEntry &h = names.slots[find_slot(g.name)];
    (g.storage_class == class_common ? h.Cglob : h.glob) = nullptr;
    // Only hash links reach the entries this module made: no header has
    // been built for them yet.
    for (uint32_t i = index + 1; i < symbols.global.count; i++) {
        GlobalSymbol &moved = symbols.global[i - 1];
        moved = symbols.global[i];
        moved.index = i - 1;
        HashEntry &m = names.slots[find_slot(moved.name)];
        (moved.storage_class == class_common ? m.Cglob : m.glob) = &moved;
    }
    symbols.global.count--;
}

void reset_global_symbols() {
    symbols.global.clear();
    symbols.module_globals_from = 0;
}

void reset_local_symbols() {
    symbols.local.clear();
    // Globals made from here on belong to the new module. With 12 in the table, indexes 12 and up
    // are the ones withdraw_global may take back.
    symbols.module_globals_from = symbols.global.count;
}

void reset_implicit_types() {
    for (uint8_t &t : symbols.implicit_type) t = type_real;
    for (int c = 'I'; c <= 'N'; c++) symbols.implicit_type[c - 'A'] = type_intg;
}

LocalSymbol *local_entry(uint16_t slot) { return names.slots[slot].loc; }

LocalSymbol *local_entry_or_new(const Token &name) {
    LocalSymbol *e = local_entry(token_slot(name));
    // The type stays undefined, so symbol_type goes on deriving it from the first letter until a
    // type is stored.
    if (e == nullptr) e = install_local(token_slot(name), type_undf, class_variable, name.line);
    return e;
}

// Type, flags and equiv_link are left alone, so the entry stays in its EQUIVALENCE ring.
void clear_info(LocalSymbol &e) {
    e.info = 0;
    e.refs = nullptr;
    e.intrinsic = nullptr;
    e.arg_header = nullptr;
    e.common_header = nullptr;
}

void make_procedure(LocalSymbol &e) {
    if (e.storage_class != class_subprog) {
        // An array's dimension goes with its info, and so does its being an
        // array: the transfer passes arrays over, and the procedure would
        // lose the records its global entry stands on.
        clear_info(e);
        e.flags &= static_cast<uint16_t>(~sym::array);
    }
    e.storage_class = class_subprog;
}

void declare_if_new(const Token &name) { local_entry_or_new(name); }

TypeCode symbol_type(const LocalSymbol &e) {
    if (e.type != type_undf) return static_cast<TypeCode>(e.type);
    // An untyped procedure counts as a subroutine until it is invoked as a function; only then
    // does its first letter give a type.
    if (e.storage_class == class_subprog && !has_flag(e, sym::invoked_as_function)) return type_subr;
    char first = e.name[0];
    // The letter is looked up at each call, so a later change of implicit_type also affects
    // untyped names already entered. KOUNT uses place 10, integer by default.
    if (first >= 'A' && first <= 'Z') return static_cast<TypeCode>(symbols.implicit_type[first - 'A']);
    return type_real;
}

void set_implicit_range(TypeCode type, int first, int last) {
    // After this message the loop makes no pass, so a reversed range changes no types.
    if (last < first) report_message_here(MessageId::implicit_range_order);
    for (int c = first; c <= last; c++)
        if (c >= 'A' && c <= 'Z') symbols.implicit_type[c - 'A'] = type;
}

namespace {

void use_entry(LocalSymbol &p) {
    // The test looks at `set` as it stands now, so marks must be made in the order of execution.
    // Setting the variable later does not remove used_before_set.
    if (!has_flag(p, sym::set)) p.flags |= sym::used_before_set;
    p.flags |= sym::used;
}

void check_label_variable(const Token &name) {
    LocalSymbol *e = local_entry(token_slot(name));
    if (e != nullptr && symbol_type(*e) != type_intg) {
        report_message(MessageId::must_be_integer, name.line, name.col, {slot_name(token_slot(name))});
    }
}

}  // namespace

// Members of an EQUIVALENCE ring share storage, so a use of one counts as a use of all.
void mark_used(const Token &name) { through_ring(local_entry_or_new(name), use_entry); }

void mark_set(const Token &name) {
    through_ring(local_entry_or_new(name), [](LocalSymbol &p) { p.flags |= sym::set | sym::assigned; });
}

void mark_do_variable(const Token &name) {
    // Setting comes before using, so that the use does not raise used_before_set.
    mark_set(name);
    mark_used(name);
    // This drops a mark left by an earlier use as well, but on this name alone and not on its
    // ring. The entry exists because mark_set made it if needed.
    local_entry(token_slot(name))->flags &= static_cast<uint16_t>(~sym::used_before_set);
}

// Unlike mark_set, this leaves `assigned` untouched, so a label variable counts as set but not as
// assigned by it.
void set_through_ring(LocalSymbol &e) {
    through_ring(&e, [](LocalSymbol &p) { p.flags |= sym::set; });
}

void set_label_variable(const Token &name) {
    check_label_variable(name);
    set_through_ring(*local_entry_or_new(name));
}

void use_label_variable(const Token &name) {
    check_label_variable(name);
    through_ring(local_entry_or_new(name), use_entry);
}

void use_parameter(const Token &name) {
    LocalSymbol *e = local_entry_or_new(name);
    if (!has_flag(*e, sym::parameter)) {
        report_message(MessageId::must_be_parameter, name.line, name.col);
        // The flag is set after the message so that further uses of the same name are not reported
        // again.
        e->flags |= sym::parameter;
    }
    use_entry(*e);
}

void clear_used_before_set() {
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        LocalSymbol &e = symbols.local[i];
        // PARAMETER constants and entries that are not variables keep the mark.
        if (e.storage_class == class_variable && !has_flag(e, sym::parameter))
            e.flags &= static_cast<uint16_t>(~sym::used_before_set);
    }
}

int16_t constant_value(const Token &t) {
    if (t.subclass & constant) {
        // For a name, the token's integer is its hash slot and not a value, so the value has to
        // come from the PARAMETER's info, cut to 16 bits: 70000 would give 4464.
        if (!(t.subclass & identifier)) return t.value.integer;
        LocalSymbol *e = local_entry(token_slot(t));
        if (e != nullptr && has_flag(*e, sym::parameter)) return static_cast<int16_t>(e->info & 0xFFFF);
    }
    report_message(MessageId::constant_expression_required, t.line, t.col);
    // The caller cannot tell this 0 from a true constant zero; the message is the only sign of
    // failure.
    return 0;
}

void check_subscripts(const Token &name, const Token &subscripts) {
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr) {
        print_stderr("\nOops -- undeclared variable %s has dim info", slot_name(token_slot(name)));
        // The entry is made so that the name is known from here on; with no dimensions recorded,
        // there is nothing to compare.
        install_local(token_slot(name), type_undf, class_variable, name.line);
        return;
    }
    // An array of 10 by 20 has the dimension word 200 * 16 + 2 = 3202, whose low four bits give 2,
    // so a reference with one subscript is reported.
    if (list_length(subscripts.link) != dimension_count(e->info)) {
        // An empty list has no position of its own: the message goes at the name.
        const Token &at = subscripts.link != 0 ? subscripts : name;
        report_message(MessageId::wrong_number_of_subscripts, at.line, at.col, {e->name});
    }
}

uint32_t list_length(uint32_t first) {
    uint32_t n = 0;
    for (const Token *t = linked_token(first); t != nullptr; t = linked_token(t->link)) n++;
    return n;
}

// The links are turned round in place: 3, 7, 9 becomes 9, 7, 3 and 9 is returned. The old first
// link is now the last token, so the caller must go on with the returned one. An empty list gives
// 0.
uint32_t reverse_list(uint32_t first) {
    uint32_t reversed = 0;
    uint32_t link = first;
    while (link != 0) {
        Token *t = linked_token(link);
        // The next link is saved before it is overwritten, or the rest of the list would be lost.
        uint32_t next = t->link;
        t->link = reversed;
        reversed = link;
        link = next;
    }
    return reversed;
}

// This must run before reset_local_symbols empties the table, or the module's symbol count would
// be missed. The marks only ever rise here.
void record_resource_marks() {
    if (symbols.local.count > symbol_usage.local_symbols_high) symbol_usage.local_symbols_high = symbols.local.count;
    if (names.local_string_top > symbol_usage.local_names_high) symbol_usage.local_names_high = names.local_string_top;
    if (token_lists.token_space_count > symbol_usage.token_space_high)
        symbol_usage.token_space_high = token_lists.token_space_count;
}
