// Subprogram definitions, ENTRY, RETURN, statement functions, calls and
// function references: the reference records each leaves on its name.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "symtab/local_symbols.h"

struct ReferenceRecord;

// List arguments are the list's value Token (its link leads to the first
// element), or none.
ReferenceRecord *add_reference(LocalSymbol &e, const Token &name, const Token *list);
void declare_subprogram(TypeCode type, const Token &name, const Token *list);
uint16_t mark_current_module(const Token &name);
void declare_entry(const Token &name, const Token *list, int16_t module_slot);
void check_return(int16_t module_slot, const Token &stmt);
// The dummy-argument list is put into source order; list.link then holds
// its new first element.
void declare_statement_function(const Token &name, Token &list);
// The actual arguments of a statement function are put into source order
// too, and list.link follows them.
void reference_function(const Token &name, Token *list);
void call_subroutine(const Token &name, const Token *list);
void check_stmt_function_args(LocalSymbol &e, const Token &name, Token *list);
void mark_passed_argument(const Token &arg);
void mark_actual_argument(const Token &arg);
