// I/O control specifiers: the statement classes, the keyword table, and the
// check of one keyword = value item with the marking of its value.
#include "symtab/io_keywords.h"

#include <cstdio>
#include <cstring>

#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"

using namespace iokw;

// Searched in this order.
const IoStatementClass io_statement_classes[io_statement_count] = {
    {tok_READ, read_stmt},
    {tok_WRITE, write_stmt},
    {tok_OPEN, open_stmt},
    {tok_CLOSE, close_stmt},
    {tok_BACKSPACE, backspace_stmt},
    {tok_ENDFILE, endfile_stmt},
    {tok_REWIND, rewind_stmt},
    {tok_INQUIRE, inquire_stmt},
};

namespace {
constexpr uint16_t open_inquire = open_stmt | inquire_stmt;
constexpr uint16_t read_write = read_stmt | write_stmt;
// check_io_control recognises the unit specifier by comparing a row's values with this exact
// combination, so no other row may use the same one.
constexpr uint16_t unit_values = star | intg_value | char_value;
}  // namespace

// FILE and UNIT lack inquire_writes because they are inputs even in INQUIRE, whereas RECL is read
// by OPEN and set by INQUIRE. The last row allows every statement and kind, so an unknown keyword
// does not also draw an out-of-context message, and its variable is still marked.
const IoKeyword io_keyword_table[io_keyword_count + 1] = {
    {"END", read_stmt, label_value, value_read},
    {"ERR", all_stmts, label_value, value_read},
    {"FILE", open_inquire, char_value, value_read},
    {"UNIT", all_stmts, unit_values, value_read},
    {"STATUS", open_stmt | close_stmt, char_value, value_read},
    {"ACCESS", open_inquire, char_value, value_read | inquire_writes},
    {"BLANK", open_inquire, char_value, value_read | inquire_writes},
    {"DIRECT", inquire_stmt, char_value, inquire_writes},
    {"EXIST", inquire_stmt, logl_value, inquire_writes},
    {"FMT", read_write, star | char_value | label_value, value_read},
    {"FORM", open_inquire, char_value, value_read | inquire_writes},
    {"FORMATTED", inquire_stmt, char_value, inquire_writes},
    {"IOSTAT", all_stmts, intg_value, value_written | inquire_writes},
    {"NAMED", inquire_stmt, logl_value, inquire_writes},
    {"NEXTREC", inquire_stmt, intg_value, inquire_writes},
    {"NUMBER", inquire_stmt, intg_value, inquire_writes},
    {"OPENED", inquire_stmt, logl_value, inquire_writes},
    {"REC", read_write, intg_value, value_read},
    {"RECL", open_inquire, intg_value, value_read | inquire_writes},
    {"SEQUENTIAL", inquire_stmt, char_value, inquire_writes},
    {"UNFORMATTED", inquire_stmt, char_value, inquire_writes},
    {"NAME", inquire_stmt, char_value, inquire_writes},
    {nullptr, all_stmts, any_value, value_read | inquire_writes | nonstandard},
};

// Zero is free to mean "not an I/O statement" because every real class has a bit set.
uint16_t io_statement_class(int16_t statement) {
    for (const IoStatementClass &s : io_statement_classes)
        if (s.statement == statement) return s.bit;
    return 0;
}

unsigned find_io_keyword(const char *text) {
    // The null name stops the search, so the result is always a valid index: 22, the terminating
    // row, for an unknown keyword.
    unsigned i = 0;
    while (io_keyword_table[i].name != nullptr && std::strcmp(io_keyword_table[i].name, text) != 0) i++;
    return i;
}

// The kind of a value. A class byte of 16 or more carries a storage class
// other than variable (a procedure or statement-function name) and matches
// no kind, rather than shift past the mask.
static uint16_t value_kind(const Token &value) {
    // The test for '*' must come first, since its character code is above 15 and would otherwise
    // match no kind. An integer variable has class byte 1 and gives 0x0002, intg_value.
    if (value.tclass == '*') return star;
    unsigned class_byte = static_cast<unsigned>(value.tclass) & 0xFF;
    return class_byte < 16 ? static_cast<uint16_t>(1u << class_byte) : 0;
}

void check_io_control(const Token &keyword, const Token &value, int16_t statement) {
    uint16_t c = io_statement_class(statement);
    // Without a class bit no row can be judged, so the item is left unchecked and its value
    // unmarked.
    if (c == 0) {
        std::fprintf(run.list_file, "\nOops -- %d is not an i/o statement class", statement);
        return;
    }
    uint16_t v = value_kind(value);
    const char *text = slot_name(token_slot(keyword));
    const IoKeyword &row = io_keyword_table[find_io_keyword(text)];

    // An unknown keyword is reported with or without -f77, which only selects the message.
    if (row.flags & nonstandard) {
        if (row.name == nullptr)
            report_message(settings.f77 ? MessageId::nonstandard_unrecognized_io_keyword
                                        : MessageId::unrecognized_io_keyword,
                           keyword.line, keyword.col, {text});
        else if (settings.f77)
            report_message(MessageId::nonstandard_syntax, keyword.line, keyword.col);
    }
    // In ERR=100 the written integer becomes a label and passes. An integer variable there keeps
    // intg_value and gets the type message, and in UNIT=5 the constant stays an integer because
    // that row takes no labels.
    if ((row.values & label_value) && v == intg_value && (value.subclass & literal)) v = label_value;
    if (!(row.statements & c)) report_message(MessageId::io_keyword_out_of_context, keyword.line, keyword.col);
    // A value of kind 0 fails here for every row, even one that accepts any_value. The checks do
    // not return, so the value is still marked below.
    if (!(row.values & v)) report_message(MessageId::control_specifier_type, value.line, value.col);

    bool read, written;
    if (statement == tok_WRITE && row.values == unit_values && v == char_value) {
        read = false;  // an internal file: the WRITE sets the variable
        written = true;
    } else if (statement == tok_INQUIRE && (row.flags & inquire_writes)) {
        read = false;
        written = true;
    } else {
        read = (row.flags & value_read) != 0;
        written = (row.flags & value_written) != 0;
    }
    // Only a name has a symbol entry to mark. A constant that is read needs nothing, but one in a
    // place the statement sets, such as IOSTAT=5, is an error.
    bool is_name = (value.subclass & identifier) != 0;
    if (read && is_name) mark_used(value);
    if (written) {
        if (is_name)
            mark_set(value);
        else
            report_message(MessageId::io_variable_required, value.line, value.col);
    }
}
