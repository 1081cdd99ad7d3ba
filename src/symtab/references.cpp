// Subprogram definitions, ENTRY and RETURN, statement functions, CALL and
// function references, and the reference records they leave on names.
#include "symtab/references.h"
#include "context/messages.h"
#include "context/settings.h"
#include "symtab/interface_records.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/intrinsics.h"
#include "symtab/expression_props.h"

namespace {

// The type field of the current module's name, or prog before any module.
TypeCode module_type(int16_t module_slot) {
    if (module_slot < 0) return type_prog;
    // The field is read as it stands, without implicit typing. A function of no declared type
    // stays undf, and the callers take any type they do not name to be a function.
    const LocalSymbol *m = local_entry(static_cast<uint16_t>(module_slot));
    return m != nullptr ? static_cast<TypeCode>(m->type) : type_prog;
}

void ensure_global(uint16_t slot) {
    // An existing global entry is left alone, so a reference cannot wipe out the type that a
    // definition gave it.
    if (names.slots[slot].glob == nullptr) install_global(slot, type_undf, class_subprog);
}

}  // namespace

ReferenceRecord *add_reference(LocalSymbol &e, const Token &name, const Token *list) {
    ReferenceRecord *r = new_reference_record(name);
    // The record holds the link of the first element, not the list Token. No list and an empty
    // list both give 0.
    r->args = list != nullptr ? list->link : 0;
    r->next = e.refs;
    e.refs = r;
    return r;
}

void declare_subprogram(TypeCode type, const Token &name, const Token *list) {
    uint16_t slot = token_slot(name);
    GlobalSymbol *g = names.slots[slot].glob;
    if (g == nullptr) {
        install_global(slot, type, class_subprog);
    } else {
        g->type = type;
        g->storage_class = class_subprog;
    }
    LocalSymbol *e = local_entry(slot);
    if (e == nullptr) e = install_local(slot, type, class_variable, name.line);
    // A name the module used before in another role becomes the entry: an
    // earlier call of it was a call of the module's own entry, which records
    // nothing, and a statement function or procedure of that name is gone.
    if (!has_flag(*e, sym::entry)) {
        clear_info(*e);
        e->storage_class = class_variable;
    }
    add_reference(*e, name, list);
    e->flags |= sym::entry;
    if (settings.library) e->flags |= sym::library_module;
    if (type == type_prog) e->flags |= sym::used;
}

uint16_t mark_current_module(const Token &name) {
    uint16_t slot = token_slot(name);
    if (LocalSymbol *e = local_entry(slot)) e->flags |= sym::current_module;
    return slot;
}

void declare_entry(const Token &name, const Token *list, int16_t module_slot) {
    TypeCode m = module_type(module_slot);
    if (m == type_subr) {
        declare_subprogram(type_subr, name, list);
    } else if (m == type_comm || m == type_prog || m == type_data) {
        report_message(MessageId::entry_not_allowed, name.line, col_whole_statement);
    } else {
        declare_subprogram(type_undf, name, list);
    }
}

void check_return(int16_t module_slot, const Token &stmt) {
    TypeCode m = module_type(module_slot);
    if (m == type_subr) return;
    if (m == type_prog || m == type_data) {
        if (stmt.tclass == tok_RETURN) report_message(MessageId::return_not_allowed, stmt.line, stmt.col);
        return;
    }
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        const LocalSymbol &e = symbols.local[i];
        if (e.storage_class == class_variable && has_flag(e, sym::entry) && !has_flag(e, sym::set)) {
            report_message(MessageId::not_set_at_return, stmt.line, stmt.col, {e.name});
        }
    }
}

void declare_statement_function(const Token &name, Token &list) {
    uint16_t slot = token_slot(name);
    LocalSymbol *e = local_entry(slot);
    if (e != nullptr && (e->storage_class == class_subprog || has_flag(*e, sym::entry))) {
        // The module's own name, an ENTRY name or a procedure the module
        // already references keeps what it is: taking it for a statement
        // function would lose the records its global entry stands on.
        report_message(MessageId::symbol_redeclared, name.line, name.col, {e->name});
        list.link = reverse_list(list.link);
        return;
    }
    if (e == nullptr)
        e = install_local(slot, type_undf, class_stmt_fun, name.line);
    else if (e->storage_class == class_variable)
        clear_info(*e);
    ReferenceRecord *r = add_reference(*e, name, &list);
    r->args = reverse_list(r->args);
    list.link = r->args;
    if (e->storage_class == class_variable) e->storage_class = class_stmt_fun;
    e->flags |= sym::external;
}

// The module's own name, or one of its ENTRY names, invoked from inside the
// module (a recursive reference): it keeps its definition and is only
// marked used, so that the definition is not lost to the call.
static bool invokes_own_entry(LocalSymbol *e) {
    if (e == nullptr || e->storage_class != class_variable || !has_flag(*e, sym::entry)) return false;
    e->flags |= sym::used;
    return true;
}

void reference_function(const Token &name, Token *list) {
    uint16_t slot = token_slot(name);
    LocalSymbol *e = local_entry(slot);
    if (invokes_own_entry(e)) return;
    if (e == nullptr)
        e = install_local(slot, type_undf, class_subprog, name.line);
    else if (e->storage_class == class_variable)
        make_procedure(*e);
    // A dummy argument referenced as a function is a dummy procedure, whatever
    // its name: only an INTRINSIC statement makes it an intrinsic.
    if (!(e->flags & (sym::external | sym::intrinsic | sym::argument))) {
        if (const IntrinsicFunction *row = find_intrinsic(e->name)) {
            e->flags |= sym::intrinsic;
            e->intrinsic = row;
            note_extension_intrinsic(*row, name);
        }
    }
    if (has_flag(*e, sym::intrinsic)) {
        if (e->intrinsic != nullptr) check_intrinsic_args(list, *e->intrinsic, name);
    } else if (e->storage_class == class_subprog) {
        e->flags |= sym::external;
        if (!has_flag(*e, sym::argument)) ensure_global(slot);
        add_reference(*e, name, list);
    } else if (e->storage_class == class_stmt_fun) {
        e->flags |= sym::external;
        check_stmt_function_args(*e, name, list);
    }
    e->flags |= sym::used | sym::invoked_as_function;
}

void call_subroutine(const Token &name, const Token *list) {
    uint16_t slot = token_slot(name);
    LocalSymbol *e = local_entry(slot);
    if (invokes_own_entry(e)) return;
    if (e == nullptr) {
        e = install_local(slot, type_subr, class_subprog, name.line);
    } else {
        make_procedure(*e);
        if (e->type == type_undf) e->type = type_subr;
    }
    // The intrinsic subroutine MVBITS is known to CALL without an INTRINSIC
    // statement; Fortran 77 has no intrinsic subroutine.
    if (settings.dcomplex && !(e->flags & (sym::external | sym::intrinsic | sym::argument))) {
        const IntrinsicFunction *row = find_intrinsic(e->name);
        if (row != nullptr && row->result_type == type_subr) {
            e->flags |= sym::intrinsic;
            e->intrinsic = row;
            note_extension_intrinsic(*row, name);
        }
    }
    if (has_flag(*e, sym::intrinsic)) {
        if (e->intrinsic != nullptr) check_intrinsic_args(list, *e->intrinsic, name);
    } else {
        e->flags |= sym::external;
        if (!has_flag(*e, sym::argument)) ensure_global(slot);
        add_reference(*e, name, list);
    }
    e->flags |= sym::used;
}

void check_stmt_function_args(LocalSymbol &e, const Token &name, Token *list) {
    uint32_t dummies = e.refs != nullptr ? e.refs->args : 0;
    uint32_t actuals = 0;
    if (list != nullptr) {
        list->link = reverse_list(list->link);
        actuals = list->link;
    }
    if (list_length(dummies) != list_length(actuals))
        report_message(MessageId::statement_function_argument_count, name.line, name.col);
    const Token *d = linked_token(dummies), *a = linked_token(actuals);
    for (; d != nullptr && a != nullptr; d = linked_token(d->link), a = linked_token(a->link))
        if (a->tclass != d->tclass) report_message(MessageId::statement_function_argument_type, a->line, a->col);
}

void mark_passed_argument(const Token &arg) {
    LocalSymbol *e = local_entry(token_slot(arg));
    if (e == nullptr) {
        e = install_local(token_slot(arg), type_undf, class_variable, arg.line);
    } else if (e->storage_class == class_subprog && !has_flag(*e, sym::intrinsic)) {
        // An intrinsic keeps its row: passing it records nothing.
        ReferenceRecord *r = add_reference(*e, arg, nullptr);
        r->flags |= ref::passed_as_arg;
    }
    // The called procedure may store into the argument, so the whole ring counts as set, but not
    // as assigned.
    set_through_ring(*e);
}

// A procedure passed here is used, as one passed in a CALL is: it is
// invoked through the dummy it is given to.
void mark_actual_argument(const Token &arg) {
    LocalSymbol *e = local_entry_or_new(arg);
    if (e->storage_class == class_subprog) mark_passed_argument(arg);
    mark_used(arg);
}
