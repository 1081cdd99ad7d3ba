// Statement order, executable-statement count and reachability, decided as
// each statement's last reduction runs.
#include "parser/statements.h"
#include "context/messages.h"
#include "context/settings.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "parser/expressions.h"
#include "parser/modules.h"
#include "parser/structure.h"
#include "parser/subscripts.h"
#include "symtab/hashtable.h"
#include "symtab/token_lists.h"
#include "symtab/local_symbols.h"
#include "symtab/references.h"
#include "symtab/expression_props.h"
#include "types/typing.h"
#include <cstring>

StatementState statements;

namespace {

// Order states: 0 no module, 1 header seen, 2 IMPLICIT (or PARAMETER,
// FORMAT, ENTRY early), 3 other specifications, 4 DATA or statement
// functions, 5 executable statements.
struct OrderRule {
    uint16_t last_allowed;  // out of order when stmt_order is above this
    uint16_t raise_to;      // stmt_order becomes at least this
    bool exact;             // stmt_order becomes exactly raise_to
};

// Indexed by StatementGroup.
constexpr OrderRule order_rules[] = {
    {5, 2, false},  // ENTRY: anywhere
    {5, 2, false},  // FORMAT: anywhere
    {3, 2, false},  // PARAMETER: not after DATA or executable statements
    {2, 2, true},   // IMPLICIT: before the other specifications
    {5, 4, false},  // DATA: anywhere
    {3, 3, true},   // declarations: before DATA and executable statements
};

void count_executable() {
    statements.stmt_order = 5;
    statements.exec_count++;
    statements.is_executable = true;
}

}  // namespace

void check_order(StatementGroup group, const Token &stmt) {
    const OrderRule &rule = order_rules[group];
    if (statements.stmt_order > rule.last_allowed) {
        report_message(MessageId::statement_out_of_order, stmt.line, col_whole_statement);
        return;
    }
    if (rule.exact || statements.stmt_order < rule.raise_to) statements.stmt_order = rule.raise_to;
}

void header_statement() {
    statements.exec_count = 0;
    statements.is_executable = false;
}

void specification_statement() { statements.is_executable = false; }

// A statement function definition in its place is not executable; one
// after the first executable statement has been reported and counts as one.
void executable_statement(const Token &stmt) {
    if ((stmt.subclass & stmt_fun_ref) && statements.stmt_order <= 4) {
        statements.stmt_order = 4;
        statements.is_executable = false;
    } else {
        count_executable();
    }
}

void construct_statement() { count_executable(); }

// The error countdown is reset by the grammar action itself. The value the
// parser pushes for the error is the token it could not use, which may be
// the end of the statement and then carries the next line's number; an
// unreachable skipped statement is reported at the line where it began.
void erroneous_statement(Token &stmt) {
    stmt.line = statements.first_line;
    statements.is_executable = true;
    if (statements.stmt_order == 0) statements.stmt_order = 1;
    scanner.expr_context = false;
    scanner.format_context = false;
    scanner.type_length_context = false;
    // After a label, the statement's keyword is the scanner's.
    int16_t first = statements.first_code == tok_label ? scanner.stmt_keyword : statements.first_code;
    structure_of_erroneous(first, statements.then_discarded_last);
    statements.then_discarded_last = false;
}

// Out of context THEN is scanned as a name.
void note_discarded_token(int code, const Token &t) {
    statements.then_discarded_last =
        code == tok_THEN || (code == tok_identifier && std::strcmp(slot_name(token_slot(t)), "THEN") == 0);
}

void finish_unlabelled_statement(const Token &stmt) {
    structure_statement_end();
    if (!statements.is_executable) return;
    if (statements.prev_unconditional_transfer)
        report_message(MessageId::no_path_to_statement, stmt.line, col_whole_statement);
    statements.prev_unconditional_transfer = statements.unconditional_transfer;
}

void finish_labelled_statement(const Token &label) {
    statement_label(label);
    structure_statement_end();
    if (statements.is_executable) statements.prev_unconditional_transfer = statements.unconditional_transfer;
}

void continue_flow() { statements.unconditional_transfer = false; }

void end_flow() { statements.unconditional_transfer = true; }

void restart_flow() {
    statements.unconditional_transfer = false;
    statements.prev_unconditional_transfer = false;
}

void end_condition(const Token &condition) {
    use_if_name(condition);
    structure_condition();
    scanner.expr_context = false;
    reader.initialflag = true;
}

void nonstandard_if_f77(const Token &t) {
    if (settings.f77) report_message(MessageId::nonstandard_syntax, t.line, t.col);
}

void element_lvalue(const Token &name, Token &list, Token &result) {
    if (name.subclass & whole_array) {
        check_subscripts(name, list);
        constant_subscripts(name, list);
        trace_arglist("array lvalue", list);
        result.subclass = static_cast<uint16_t>(name.subclass & ~whole_array);
        return;
    }
    if (statements.stmt_order > 4) report_message(MessageId::statement_function_out_of_order, name.line, col_whole_statement);
    declare_statement_function(name, list);
    primary_type(name, result);
    trace_arglist("stmt function", list);
}

void end_assignment_value(const Token &target, const Token &eq, const Token &value) {
    assignment_type(target, eq, value);
    scanner.expr_context = false;
}

// The definition's dummy arguments and expression have just been marked
// used; that says nothing about the variables' values.
void finish_assignment(const Token &target) {
    if ((target.subclass & stmt_fun_ref) && statements.stmt_order <= 4) clear_used_before_set();
}

uint32_t call_argument(uint32_t head, const Token &arg) {
    if (arg.subclass & identifier) {
        mark_passed_argument(arg);
        mark_used(arg);
    }
    return add_to_token_list(head, arg);
}

void end_call(const Token &name, const Token *list) {
    call_subroutine(name, list);
    if (list != nullptr) trace_arglist("call stmt", *list);
    scanner.expr_context = false;
}

void return_statement(const Token &keyword) { check_return(modules.module_slot, keyword); }

void do_variable(const Token &variable) {
    mark_set(variable);
    mark_used(variable);
    loop_variable(variable);
}
