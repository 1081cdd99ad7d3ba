// Token lists: the argument and variable lists that must outlive the
// parser's value stack, kept as chains of Token copies in a fixed space that
// is emptied once per module.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "limits.h"
#include "symtab/chunked_table.h"

// A chain runs through the Tokens' link fields, newest element first. A
// link holds a slot index plus one, so that 0 means none.
struct TokenLists {
    ChunkedTable<Token> token_space;
    uint32_t token_space_count;
    uint32_t max_count = token_space_size;   // the capacity in force
};
extern TokenLists token_lists;

void reset_token_space();
Token *alloc_token();
// The token a link refers to, or none for link 0.
Token *linked_token(uint32_t link);
// Copies the element into a new slot ahead of the chain starting at head
// and returns the link of the new first element; ends the run when the
// space is exhausted.
uint32_t add_to_token_list(uint32_t head, const Token &element);

// Debug printers of the grammar switch; list is the list's value Token.
void print_arglist(const char *label, const Token *list);
void print_varlist(const char *label, const Token *list);
// The printers, called only when the grammar switch is on.
void trace_arglist(const char *label, const Token &list);
void trace_varlist(const char *label, const Token &list);
