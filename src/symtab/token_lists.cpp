// Token lists in the fixed token space, and their debug printers.
#include "symtab/token_lists.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/reader.h"
#include "symtab/hashtable.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include <cstdio>

// Argument and variable lists live here as chains of Token copies in one shared space, where a
// link is a slot index plus one. Adding copies a token in front of a chain and returns the new
// head, and walking follows links until linked_token gives null. A reset empties the space for
// every chain at once, so no link obtained before it may be followed afterwards.
TokenLists token_lists;

void reset_token_space() {
    token_lists.token_space_count = 0;
    token_lists.token_space.clear();
}

Token *alloc_token() {
    if (token_lists.token_space_count >= token_lists.max_count) return nullptr;
    token_lists.token_space_count++;
    return token_lists.token_space.push();
}

Token *linked_token(uint32_t link) {
    // Valid links run from 1 to the count, so link 3 reads slot 2; null ends a caller's walk.
    if (link == 0 || link > token_lists.token_space_count) return nullptr;
    return &token_lists.token_space[link - 1];
}

uint32_t add_to_token_list(uint32_t head, const Token &element) {
    Token *slot = alloc_token();
    if (slot == nullptr) fatal("Out of token space at line %u\n", (unsigned)reader.curr_line);
    *slot = element;
    // Must follow the copy, which brings the element's own link along.
    slot->link = head;
    return token_lists.token_space_count;
}

static void print_list(const char *format, const char *label, const Token *list) {
    FILE *out = run.list_file;
    std::fprintf(out, format, label);
    if (list == nullptr) {
        std::fprintf(out, "(empty)");
        return;
    }
    for (const Token *t = linked_token(list->link); t != nullptr; t = linked_token(t->link)) {
        std::fprintf(out, "%s ", type_name(t->tclass));
        if (t->subclass & identifier) std::fprintf(out, "(%s) ", slot_name(static_cast<uint16_t>(t->value.integer)));
    }
}

void print_arglist(const char *label, const Token *list) { print_list("\n%s arglist: ", label, list); }

void print_varlist(const char *label, const Token *list) { print_list("\n%s varlist: ", label, list); }

void trace_arglist(const char *label, const Token &list) {
    if (settings.grammar) print_arglist(label, &list);
}

void trace_varlist(const char *label, const Token &list) {
    if (settings.grammar) print_varlist(label, &list);
}
