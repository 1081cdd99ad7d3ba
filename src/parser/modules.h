// Module boundaries: where a module begins and ends, the wrap-up of a
// finished module, and the per-file reset of the parser's state.
#pragma once
#include <cstdint>
#include "lexer/token.h"

struct ModuleState {
    int16_t module_slot = -1;  // hash slot of the current module's name; -1 when none is open
    uint16_t module_kind;      // TypeCode: prog, subr or data
    int16_t prev_keyword;      // stmt_keyword of the last statement finished
};
extern ModuleState modules;

// The steps of a module's wrap-up that belong to the stages above the
// parser: the transfer of its interface into the global table and the
// end-of-module report. They connect themselves before a file is parsed.
struct ModuleWrapUp {
    void (*transfer)(int16_t module_slot);
    void (*report)(int16_t module_slot);
};
extern ModuleWrapUp module_wrap_up;

void reset_parser_state();
// A header keyword (or, with none, the end of the file): closes a module
// still open, reporting its missing END.
void start_module(Token *t);
// The module's wrap-up; t is the END statement or the header that closes
// the module, or none at the end of the file.
void finish_module(const Token *t);
// At the end of a file, after any open module has been closed: a statement
// cut off there (by a full parser stack, or by the end of input while a bad
// statement was skipped) while no module was open may have entered names
// that no module took; they are dropped, so that they cannot turn up in the
// next file's first module.
void discard_unfinished_statement();

// Registers the module named by the header's name token.
void open_module(uint16_t type, Token &name, const Token *args);
// A BLOCK DATA statement without a name.
void open_unnamed_block_data(const Token &data_keyword);

// The end of an ordinary statement and of an END statement; end_keyword
// is the END keyword's own token.
void finish_statement(Token &stmt);
void finish_end_statement(Token &stmt, const Token &end_keyword);

// ENTRY, and a name in a dummy-argument list.
void entry_statement(const Token &name, const Token *args);
void dummy_argument(const Token &name, Token &result);

// The INCLUDE statement: its file is read before the next statement.
void include_statement(const Token &keyword, const Token &name);
