// Module boundaries and the module wrap-up.
#include "parser/modules.h"
#include "context/messages.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "lexer/include_files.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "parser/specifications.h"
#include "parser/statements.h"
#include "parser/structure.h"
#include <cassert>
#include "symtab/dumps.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/declarations.h"
#include "symtab/local_symbols.h"
#include "symtab/references.h"
#include "types/typing.h"
#include "symtab/type_codes.h"

ModuleState modules;
ModuleWrapUp module_wrap_up;

void reset_parser_state() {
    reader.initialflag = true;
    scanner.last_token_class = tok_eos;
    scanner.implicit_context = false;
    scanner.letter_context = false;
    specs.implicit_seen = false;
    specs.implicit_none_seen = false;
    scanner.expr_context = false;
    statements.stmt_order = 0;
    statements.at_statement_start = true;
    // A file starts afresh even when the last one stopped inside a statement
    // or after a jump without an END: neither may leak into this file.
    scanner.format_context = false;
    scanner.type_length_context = false;
    current_module_name = nullptr;
    restart_flow();
    reset_structure();
}

void discard_unfinished_statement() {
    if (symbols.local.count == 0 && names.local_string_top == 0 && token_lists.token_space_count == 0) return;
    record_resource_marks();
    begin_module_tables();
}

void start_module(Token *t) {
    if (statements.stmt_order >= 1) {
        report_message(MessageId::missing_end_inserted, t != nullptr ? t->line : reader.curr_line,
                       col_whole_statement, {t != nullptr ? "prior to statement" : "at end of file"});
        finish_module(t);
        // The module is closed as if its END had been there.
        restart_flow();
    }
    statements.stmt_order = 1;
}

void finish_module(const Token *t) {
    if (modules.module_slot != -1) {
        if (statements.exec_count == 0 && modules.module_kind != type_data)
            report_message(MessageId::no_executable_statements, t != nullptr ? t->line : reader.curr_line, col_whole_statement);
        if (settings.list && t != nullptr) list_up_to(t->line);
        finish_structure();
        assert(module_wrap_up.transfer != nullptr && module_wrap_up.report != nullptr);
        module_wrap_up.transfer(modules.module_slot);
        dump_tables();
        module_wrap_up.report(modules.module_slot);
        begin_module_tables();
    }
    reset_structure();
    statements.exec_count = 0;
    modules.module_slot = -1;
    current_module_name = nullptr;
    statements.stmt_order = 0;
    specs.implicit_seen = false;
    specs.implicit_none_seen = false;
}

void open_module(uint16_t type, Token &name, const Token *args) {
    declare_subprogram(static_cast<TypeCode>(type), name, args);
    modules.module_slot = static_cast<int16_t>(mark_current_module(name));
    current_module_name = slot_name(static_cast<uint16_t>(modules.module_slot));
}

// An unnamed block data unit is registered under a name no Fortran name can
// take, so that it is a block data module and not a main program.
void open_unnamed_block_data(const Token &data_keyword) {
    Token name = data_keyword;
    enter_fixed_name(&name, "%DATA");
    open_module(type_data, name, nullptr);
}

// The first statement completed while no module is open begins a main
// program without a PROGRAM statement.
static void open_main_if_needed(Token &stmt) {
    if (modules.module_slot != -1) return;
    enter_fixed_name(&stmt, "%MAIN");
    open_module(type_prog, stmt, nullptr);
    modules.module_kind = type_prog;
}

void finish_statement(Token &stmt) {
    open_main_if_needed(stmt);
    modules.prev_keyword = scanner.stmt_keyword;
    scanner.type_length_context = false;
}

void finish_end_statement(Token &stmt, const Token &end_keyword) {
    Token end = end_keyword;
    open_main_if_needed(stmt);
    // END acts as a RETURN unless a RETURN came just before it.
    if (modules.prev_keyword != tok_RETURN) check_return(modules.module_slot, end);
    finish_module(&end);
    restart_flow();
    modules.prev_keyword = scanner.stmt_keyword;
}

void include_statement(const Token &keyword, const Token &name) {
    if (settings.f77) report_message(MessageId::nonstandard_syntax, keyword.line, keyword.col);
    if (name.value.text != nullptr) open_include_file(name.value.text);
}

void entry_statement(const Token &name, const Token *args) { declare_entry(name, args, modules.module_slot); }

void dummy_argument(const Token &name, Token &result) {
    declare_dummy_argument(name);
    primary_type(name, result);
}
