// The marking of control lists, units, formats and data-transfer lists.
#include "parser/io_statements.h"
#include "lexer/scanner.h"
#include "lexer/token.h"
#include "parser/expressions.h"
#include "parser/structure.h"
#include "symtab/hashtable.h"
#include "symtab/io_keywords.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include <cstring>

IoStatements io;

namespace {

bool is_star(const Token &t) { return t.tclass == '*'; }

}  // namespace

void control_unit(const Token &item) {
    // The second item of READ or WRITE without a keyword is the format.
    if (io.control_item_count == 1 && (scanner.stmt_keyword == tok_READ || scanner.stmt_keyword == tok_WRITE))
        io_label(item, LabelUse::format);
    if (is_star(item) || !(item.subclass & identifier)) return;
    // The first item of a WRITE, a character variable, is the internal
    // file the statement writes into.
    if (scanner.stmt_keyword == tok_WRITE && io.control_item_count == 0 && (item.tclass & 0xF) == type_char) mark_set(item);
    mark_used(item);
}

void control_keyword(const Token &keyword, const Token &value) {
    check_io_control(keyword, value, scanner.stmt_keyword);
    if (settings.structure) {
        const char *name = slot_name(token_slot(keyword));
        if (std::strcmp(name, "FMT") == 0)
            io_label(value, LabelUse::format);
        else if (std::strcmp(name, "ERR") == 0 || std::strcmp(name, "END") == 0)
            io_label(value, LabelUse::jump);
    }
}

// A name given as the unit is used, as it is in the parenthesised forms.
void short_form_unit(const Token &unit) {
    if (!is_star(unit)) use_if_name(unit);
}

void io_list_item(const Token &item) {
    if (!(item.subclass & identifier)) return;
    if (scanner.stmt_keyword == tok_READ || scanner.stmt_keyword == tok_ACCEPT)
        mark_set(item);
    else
        mark_used(item);
}

void format_identifier(const Token &format) {
    use_if_name(format);
    io_label(format, LabelUse::format);
}
