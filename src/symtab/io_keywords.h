// The keywords of I/O control lists: which statements allow each, which
// kinds of value it takes, and whether the statement reads or sets it.
#pragma once
#include <cstdint>
#include "lexer/token.h"

// Class bits of the I/O statements, one per statement.
namespace iokw {
enum StatementBit : uint16_t {
    read_stmt = 0x01,
    write_stmt = 0x02,
    open_stmt = 0x04,
    close_stmt = 0x08,
    inquire_stmt = 0x10,
    backspace_stmt = 0x20,
    endfile_stmt = 0x40,
    rewind_stmt = 0x80,
    all_stmts = 0xff,
};

// Kinds of value: '*' in bit 0, otherwise the bit of the value's TypeCode;
// an integer written constant counts as a label where labels are accepted.
enum ValueKind : uint16_t {
    star = 0x0001,
    intg_value = 0x0002,
    logl_value = 0x0020,
    char_value = 0x0040,
    label_value = 0x2000,
    any_value = 0xffff,
};

// Flags of a keyword row.
enum KeywordFlag : uint16_t {
    value_read = 0x01,
    value_written = 0x02,
    inquire_writes = 0x04,
    nonstandard = 0x08,
};
}  // namespace iokw

struct IoStatementClass {
    int16_t statement;          // the statement's keyword token code
    uint16_t bit;
};
constexpr unsigned io_statement_count = 8;
extern const IoStatementClass io_statement_classes[io_statement_count];

struct IoKeyword {
    const char *name;           // none in the terminating row
    uint16_t statements;        // class bits of the statements that allow it
    uint16_t values;            // kinds of value accepted
    uint16_t flags;
};
constexpr unsigned io_keyword_count = 22;
// The keyword rows and, last, the row that stands for an unknown keyword.
extern const IoKeyword io_keyword_table[io_keyword_count + 1];

// The class bit of the statement whose keyword code is given, or 0 when it
// is not an I/O statement.
uint16_t io_statement_class(int16_t statement);
// One keyword = value item of the statement whose keyword code is given.
void check_io_control(const Token &keyword, const Token &value, int16_t statement);
// Index of the keyword's row; the terminating row when it is unknown.
unsigned find_io_keyword(const char *text);
