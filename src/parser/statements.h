// Statement classes: the order of statement groups in a module, the count
// of executable statements, and statements that no path of control reaches.
#pragma once
#include <cstdint>
#include "lexer/token.h"

struct StatementState {
    uint16_t stmt_order;               // 0 between modules ... 5 after executable statements
    uint32_t exec_count;               // executable statements since the header
    bool is_executable;                // the statement being finished counts for reachability
    bool unconditional_transfer;       // the last executable statement ends the flow
    bool prev_unconditional_transfer;  // the one before the current statement did
    uint16_t first_line;               // line of the first token of the statement being read
    bool at_statement_start;           // the next token read begins a statement
    int16_t first_code;                // the statement's first token
    Token label;                       // the statement's label, under the structure switch; digits 0 for none
    bool then_discarded_last;          // THEN was the last token dropped while skipping a bad statement
};
extern StatementState statements;

// The groups of specification statements, by where they may stand.
enum StatementGroup : uint8_t {
    group_entry,
    group_format,
    group_parameter,
    group_implicit,
    group_data,
    group_declaration,  // DIMENSION, EQUIVALENCE, COMMON, type, EXTERNAL, INTRINSIC, SAVE
};

// A specification statement of the group: "Statement out of order." when
// it comes too late, else the order state moves on.
void check_order(StatementGroup group, const Token &stmt);

// The class of the statement just completed.
void header_statement();
void specification_statement();
void executable_statement(const Token &stmt);
void construct_statement();
// A statement skipped after a syntax error; its value is given the line
// where the statement began.
void erroneous_statement(Token &stmt);

// Every token the parser reads, so that the line where each statement
// begins is known when the statement has to be skipped.
// The structure checks take the statement's label from here; they clear
// it as each statement ends.
inline void note_token(int code, const Token &t) {
    if (statements.at_statement_start) {
        statements.first_line = t.line;
        statements.first_code = static_cast<int16_t>(code);
        if (code == tok_label) statements.label = t;
    }
    statements.at_statement_start = code == tok_eos;
}

// A token dropped while a bad statement is skipped.
void note_discarded_token(int code, const Token &t);

// Reachability once the statement is complete; a label makes it reachable.
void finish_unlabelled_statement(const Token &stmt);
void finish_labelled_statement(const Token &label);

// What an executable statement does to the flow of control.
void continue_flow();
void end_flow();
// A point where execution may begin again: ENTRY, ELSE IF, ELSE, END IF, END.
void restart_flow();

// The end of the condition of IF or ELSE IF: the keyword after it (THEN,
// or the statement of a logical IF) starts a statement for the scanner.
void end_condition(const Token &condition);

// "Nonstandard syntax" at the token when the f77 switch is on.
void nonstandard_if_f77(const Token &t);

// name(list) as the target of an assignment: an array element, or the
// definition of a statement function when the name is not an array.
void element_lvalue(const Token &name, Token &list, Token &result);
// The right side of an assignment is complete.
void end_assignment_value(const Token &target, const Token &eq, const Token &value);
// An assignment statement is complete.
void finish_assignment(const Token &target);

// An argument of a CALL; returns the new list head.
uint32_t call_argument(uint32_t head, const Token &arg);
// The CALL's name and argument list are complete (list none for no list).
void end_call(const Token &name, const Token *list);
// RETURN.
void return_statement(const Token &keyword);
// The DO variable of a counted DO.
void do_variable(const Token &variable);
