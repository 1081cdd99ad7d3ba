// Syntax details of the specification statements.
#include "parser/specifications.h"
#include "context/messages.h"
#include "context/settings.h"
#include "lexer/keywords.h"
#include "lexer/scanner.h"
#include "parser/subscripts.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/declarations.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include "types/typing.h"
#include <cstring>

Specifications specs;

void type_keyword(uint16_t type) {
    specs.decl_type = type;
    scanner.type_length_context = true;
}

// REAL*8 is the one length that changes the type, and under -dcomplex
// COMPLEX*16; every arithmetic length is nonstandard.
void arithmetic_length(const Token &length) {
    if (specs.decl_type == type_real && length.value.integer == 8) specs.decl_type = type_dble;
    if (specs.decl_type == type_cplx && length.value.integer == 16 && settings.dcomplex) specs.decl_type = type_dcpx;
    if (settings.f77) report_message(MessageId::nonstandard_syntax, length.line, length.col);
}

void double_precision_keyword(const Token &word) {
    if (!(word.subclass & double_complex_mark)) {
        specs.decl_type = type_dble;
        return;
    }
    specs.decl_type = type_dcpx;
    if (settings.f77) report_message(MessageId::nonstandard_syntax, word.line, word.col);
}

// The letter ranges have taken effect already; a conflict is only reported.
void finish_implicit(const Token &keyword) {
    scanner.implicit_context = false;
    if (specs.implicit_none_seen)
        report_message(MessageId::conflicts_with_implicit_none, keyword.line, keyword.col);
    else
        specs.implicit_seen = true;
}

void implicit_single_name(const Token &keyword, const Token &name) {
    scanner.implicit_context = false;
    if (std::strcmp(slot_name(static_cast<uint16_t>(name.value.integer)), "NONE") != 0) {
        report_message(MessageId::implicit_keyword_ignored, name.line, name.col);
        return;
    }
    if (specs.implicit_seen) {
        report_message(MessageId::conflicts_with_implicit, keyword.line, keyword.col);
        return;
    }
    if (settings.f77) report_message(MessageId::nonstandard_syntax, name.line, name.col);
    specs.implicit_none_seen = true;
}

void end_parameter_value(const Token &name, const Token &value) {
    scanner.expr_context = false;
    parameter_value(name, value);
}

void count_dimension(Token &result, const Token &list, const Token &bound) {
    result.tclass = static_cast<int16_t>(list.tclass + 1);
    result.subclass = static_cast<uint16_t>(list.subclass * bound.subclass);
}

// A bound that is not an integer constant leaves the extent unknown (0),
// whichever of the two it is, as for an adjustable or assumed size.
void bound_extent(Token &result, const Token &lower, const Token &upper) {
    bool known = (lower.subclass & constant) && (upper.subclass & constant);
    result.subclass = known ? static_cast<uint16_t>(upper.value.integer - lower.value.integer + 1) : 0;
}

void start_common_list(Token &list, const Token &item) {
    list.subclass = item.subclass;
    list.link = add_to_token_list(0, item);
}

// Items of one block need commas between them; the block names do not.
void extend_common_list(Token &list, const Token &head, const Token &item) {
    if (!(head.subclass & trailing_comma)) report_message(MessageId::missing_comma, head.line, head.col);
    take_list_end(list, item);
    list.link = add_to_token_list(head.link, item);
}

// A list value carries the separator bit and the position of its last item.
void take_list_end(Token &result, const Token &list) {
    result.subclass = list.subclass;
    result.line = list.line;
    result.col = list.col;
}

void check_trailing_comma(const Token &list) {
    if (list.subclass & trailing_comma) report_message(MessageId::trailing_comma, list.line, list.col);
}

void finish_blank_common(Token &stmt, const Token &blank_list, const Token &last_list) {
    enter_fixed_name(&stmt, "%BLANK");
    declare_leading_blank_common(stmt, blank_list);
    check_trailing_comma(last_list);
    trace_varlist("blank common", blank_list);
}

void common_item(const Token &name, Token &result) {
    declare_common_item(name);
    primary_type(name, result);
}
