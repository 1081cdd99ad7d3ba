// Declaration statements recorded in the local symbol table, with the
// conflicts that can be seen where each item is declared.
#include "symtab/declarations.h"
#include "context/messages.h"
#include "context/source_position.h"
#include "symtab/interface_records.h"
#include "symtab/hashtable.h"
#include "symtab/intrinsics.h"
#include "symtab/local_symbols.h"
#include "symtab/references.h"
#include "symtab/expression_props.h"

namespace {

void report_with_name(const Token &at, MessageId id, const char *name) {
    report_message(id, at.line, at.col, {name});
}

// The entry of an EXTERNAL or INTRINSIC name, made a procedure.
LocalSymbol *procedure_entry(const Token &name) {
    LocalSymbol *e = local_entry(token_slot(name));
    // A new entry starts out as a subprogram; only one that already exists has to be converted.
    if (e == nullptr) return install_local(token_slot(name), type_undf, class_subprog, name.line);
    make_procedure(*e);
    return e;
}

}  // namespace

void declare_type(const Token &name, TypeCode type) {
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr) {
        install_local(token_slot(name), type, class_variable, name.line);
        return;
    }
    if (has_flag(*e, sym::intrinsic) && e->intrinsic != nullptr) {
        unsigned r = e->intrinsic->result_type;
        bool accepted = r == type_genr ? (e->intrinsic->arg_types >> type) & 1 : type == r;
        // A function that takes double complex may be declared with the type it then gives.
        if (type == type_dcpx && e->intrinsic->dcomplex_result == type_dcpx) accepted = true;
        if (!accepted) {
            report_message(MessageId::invalid_type_for_intrinsic, name.line, name.col, {type_names[type], e->name});
        }
    }
    if (e->type != type_undf)
        report_with_name(name, MessageId::symbol_redeclared, e->name);
    else
        e->type = type;
}

void declare_array(const Token &name, const Token &dimensions) {
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr) {
        e = install_local(token_slot(name), type_undf, class_variable, name.line);
    } else if (e->storage_class != class_variable || has_flag(*e, sym::entry)) {
        // The module's own name and its ENTRY names carry the definition;
        // a dimension would take its place.
        report_with_name(name, MessageId::cannot_be_dimensioned, e->name);
        return;
    }
    e->flags |= sym::array;
    if (e->info != 0)
        report_message(MessageId::array_redimensioned, name.line, name.col);
    else
        e->info = static_cast<uint32_t>(dimensions.tclass & 0xF) + 16u * static_cast<uint16_t>(dimensions.subclass);
}

void declare_common_block(const Token &name, const Token *list) {
    uint16_t slot = token_slot(name);
    // Blocks have slot fields of their own, Cglob and Cloc, so a block and a variable or
    // subprogram can share a name without sharing an entry.
    if (names.slots[slot].Cglob == nullptr) install_global(slot, type_comm, class_common);
    LocalSymbol *e = names.slots[slot].Cloc;
    if (e == nullptr) e = install_local(slot, type_comm, class_common, name.line);
    if (list != nullptr) add_reference(*e, name, list);
    e->flags |= sym::used | sym::set;
}

// The blank list that opens a COMMON statement is declared when the
// statement ends, after the blank groups (//) written later in it; its record
// goes behind theirs, so the records stay in reverse storage order. Token
// lists are allocated in source order: a group's list has higher indexes.
void declare_leading_blank_common(const Token &name, const Token &list) {
    declare_common_block(name, &list);
    LocalSymbol &e = *names.slots[token_slot(name)].Cloc;
    ReferenceRecord *lead = e.refs;
    ReferenceRecord **behind = &lead->next;
    while (*behind != nullptr && (*behind)->args > lead->args) behind = &(*behind)->next;
    if (behind == &lead->next) return;
    e.refs = lead->next;
    lead->next = *behind;
    *behind = lead;
}

void declare_common_item(const Token &name) {
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr) {
        e = install_local(token_slot(name), type_undf, class_variable, name.line);
    } else if (has_flag(*e, sym::in_common)) {
        report_message(MessageId::in_two_common_blocks, name.line, name.col);
    } else if (e->flags & (sym::entry | sym::parameter | sym::argument | sym::external | sym::intrinsic)) {
        report_message(MessageId::cannot_be_in_common, name.line, name.col);
    }
    through_ring(e, [](LocalSymbol &p) { p.flags |= sym::in_common; });
}

void equivalence_pair(const Token &a, const Token &b) {
    LocalSymbol *ea = local_entry_or_new(a);
    LocalSymbol *eb = local_entry_or_new(b);
    const uint16_t forbidden = sym::parameter | sym::entry | sym::argument | sym::external;
    if (ea == eb || (ea->flags & forbidden) || (eb->flags & forbidden)) {
        report_message(MessageId::illegal_equivalence, a.line, a.col);
        return;
    }
    bool joined = false;
    through_ring(ea, [&](LocalSymbol &p) { joined |= &p == eb; });
    if (!joined) {
        LocalSymbol *next = ea->equiv_link;
        ea->equiv_link = eb->equiv_link;
        eb->equiv_link = next;
    }
    if ((ea->flags | eb->flags) & sym::in_common)
        through_ring(ea, [](LocalSymbol &p) { p.flags |= sym::in_common; });
}

// An integer parameter given a value of another type gets info 0.
void declare_parameter(const Token &name, const Token &value) {
    LocalSymbol *e = local_entry_or_new(name);
    e->flags |= sym::set | sym::parameter;
    if (include_depth > 0) e->flags |= sym::include_parameter;
    // Only an integer value is kept, and only in a variable: an entry name's
    // info carries its definition, and a value of another type has no
    // 16-bit integer to keep.
    if (e->storage_class == class_variable && !has_flag(*e, sym::entry) && symbol_type(*e) == type_intg)
        e->info = (value.tclass & 0xF) == type_intg ? static_cast<uint16_t>(constant_value(value)) : 0;
}

namespace {

// The module's own name or an ENTRY name in EXTERNAL or INTRINSIC: the name
// keeps its definition instead of turning into a procedure it references.
bool own_entry_declared(const Token &name) {
    // True tells the caller that the declaration is finished and it must return. A name not yet in
    // the table gives false, so that procedure_entry can install it.
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr || e->storage_class != class_variable || !has_flag(*e, sym::entry)) return false;
    e->flags |= sym::declared_external;
    return true;
}

}  // namespace

void declare_external(const Token &name) {
    if (own_entry_declared(name)) return;
    LocalSymbol *e = procedure_entry(name);
    if (has_flag(*e, sym::intrinsic)) {
        report_with_name(name, MessageId::intrinsic_and_external, e->name);
    } else {
        e->flags |= sym::external;
        if (!has_flag(*e, sym::argument)) {
            if (names.slots[token_slot(name)].glob == nullptr)
                install_global(token_slot(name), type_undf, class_subprog);
            add_reference(*e, name, nullptr)->flags |= ref::external_decl;
        }
    }
    e->flags |= sym::declared_external;
}

void declare_intrinsic(const Token &name) {
    if (own_entry_declared(name)) return;
    // The conflict is found before the name is made a procedure: a statement
    // function keeps its definition, which it would lose as a procedure.
    LocalSymbol *e = local_entry(token_slot(name));
    if (e != nullptr && has_flag(*e, sym::external)) {
        report_with_name(name, MessageId::intrinsic_and_external, e->name);
        e->flags |= sym::declared_external;
        return;
    }
    e = procedure_entry(name);
    const IntrinsicFunction *row = find_intrinsic(e->name);
    if (row == nullptr) {
        report_message(MessageId::unknown_intrinsic, name.line, name.col, {e->name});
        declare_external(name);
        return;
    }
    e->flags |= sym::intrinsic | sym::declared_external;
    e->intrinsic = row;
    note_extension_intrinsic(*row, name);
}

// Creates the entry if needed. declare_external looks at this flag, so it has an effect there only
// when set beforehand.
void declare_dummy_argument(const Token &name) { local_entry_or_new(name)->flags |= sym::argument; }
