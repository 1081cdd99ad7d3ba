// I/O control specifiers: the statement classes, the keyword table, and
// what one keyword = value item reports and marks.
#include <gtest/gtest.h>

#include <string>

#include "context/run_state.h"
#include "context/settings.h"
#include "symtab/hashtable.h"
#include "symtab/io_keywords.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include "report_capture.h"

namespace {

// Each statement has a bit of its own, and the eight together make 0xff, the mask of a keyword
// such as ERR that all of them take. The bit is matched against the statements mask of the
// keyword: END has only 0x01, the bit of READ, so WRITE is refused. Other codes, tok_PRINT among
// them, get 0.
TEST(IoStatements, ClassBits) {
    struct {
        int16_t code;
        uint16_t bit;
    } cases[] = {
        {317, 0x01}, {328, 0x02}, {311, 0x04}, {282, 0x08}, {278, 0x20}, {295, 0x40}, {320, 0x80}, {307, 0x10},
        {tok_PRINT, 0},  {tok_ACCEPT, 0}, {tok_TYPE, 0}, {tok_identifier, 0},
    };
    for (const auto &c : cases) EXPECT_EQ(io_statement_class(c.code), c.bit) << c.code;
    EXPECT_EQ(io_statement_classes[0].statement, tok_READ);
    EXPECT_EQ(io_statement_classes[7].statement, tok_INQUIRE);
}

TEST(IoKeywords, RowsAndLookup) {
    const char *names[] = {"END",    "ERR",     "FILE",   "UNIT",      "STATUS", "ACCESS",     "BLANK",       "DIRECT",
                           "EXIST",  "FMT",     "FORM",   "FORMATTED", "IOSTAT", "NAMED",      "NEXTREC",     "NUMBER",
                           "OPENED", "REC",     "RECL",   "SEQUENTIAL", "UNFORMATTED", "NAME"};
    for (unsigned i = 0; i < io_keyword_count; i++) {
        EXPECT_EQ(find_io_keyword(names[i]), i) << names[i];
        // Flag 0x08 is found only on row 22, the one that unknown keywords are given.
        EXPECT_EQ(io_keyword_table[i].flags & 0x08, 0) << names[i];
    }
    // 22 is the row just past the named ones, so a failed lookup still gives a usable index: that
    // row has no name and takes all eight statements and any value. Only a whole name in upper
    // case matches, so UNI, UNITS and end all miss.
    for (const char *unknown : {"FOO", "end", "UNITS", "UNI", ""}) EXPECT_EQ(find_io_keyword(unknown), 22u) << unknown;

    // In values, bit n stands for type code n, bit 0 for '*' and 0x2000 for a label: UNIT's 0x43
    // is '*', integer and character. In flags, 1 goes with a value that is read, 2 with one set
    // outside INQUIRE and 4 with one that INQUIRE sets. ACCESS has 5, so OPEN reads its value and
    // INQUIRE sets it; IOSTAT has 6 and is set by both.
    struct {
        unsigned index;
        uint16_t statements, values, flags;
    } rows[] = {
        {0, 0x01, 0x2000, 1}, {1, 0xff, 0x2000, 1}, {3, 0xff, 0x43, 1},   {4, 0x0c, 0x40, 1},
        {5, 0x14, 0x40, 5},   {8, 0x10, 0x20, 4},   {9, 0x03, 0x2041, 1}, {12, 0xff, 0x02, 6},
        {17, 0x03, 0x02, 1},  {18, 0x14, 0x02, 5},  {21, 0x10, 0x40, 4},  {22, 0xff, 0xffff, 0x0d},
    };
    for (const auto &r : rows) {
        const IoKeyword &row = io_keyword_table[r.index];
        EXPECT_EQ(row.statements, r.statements) << r.index;
        EXPECT_EQ(row.values, r.values) << r.index;
        EXPECT_EQ(row.flags, r.flags) << r.index;
    }
    EXPECT_EQ(io_keyword_table[22].name, nullptr);
}

// The value of an item, and for a name the entry it is given.
enum Kind { star, literal_value, name, parameter_name };
struct Value {
    Kind kind;
    int16_t tclass;   // the packed class; for a name also the entry's type and class
};

// The keyword stands at column 13 and the value at 18, so the position in a message tells which of
// the two it is about.
Token keyword_token(const char *text) {
    Token t{};
    t.tclass = tok_identifier;
    t.value.integer = static_cast<int16_t>(enter_identifier(text));
    t.line = 4;
    t.col = 13;
    return t;
}

// Names are V, or P for a PARAMETER; a value stands at column 18.
Token value_token(const Value &v) {
    Token t{};
    t.line = 4;
    t.col = 18;
    switch (v.kind) {
    case star:
        t.tclass = '*';
        break;
    case literal_value:
        t.tclass = v.tclass;
        t.subclass = constant | literal;
        if (type_of_class(v.tclass) == type_char)
            t.value.text = "X";
        else
            t.value.integer = 10;
        break;
    case name:
    case parameter_name: {
        uint16_t slot = enter_identifier(v.kind == name ? "V" : "P");
        // The entry has to agree with the token: the low four bits of the packed class give its
        // type and the bits above them its storage class. For int_function that is integer and
        // class_subprog; a bare type code gives storage class 0.
        LocalSymbol *e = install_local(slot, type_of_class(v.tclass), static_cast<StorageClass>(v.tclass >> 4), 2);
        t.tclass = v.tclass;
        t.value.integer = static_cast<int16_t>(slot);
        // Only V carries lvalue. P is a constant, and its entry gets the parameter flag below, so
        // that token and entry say the same.
        t.subclass = v.kind == name ? identifier | lvalue : identifier | constant;
        if (v.kind == parameter_name) e->flags |= sym::parameter;
        break;
    }
    }
    return t;
}

// The class given here serves only to label a failure, since value_token writes '*' itself.
constexpr Value star_value{star, '*'};
constexpr Value number{literal_value, type_intg};
constexpr Value real_number{literal_value, type_real};
constexpr Value text{literal_value, type_char};
constexpr Value int_var{name, type_intg};
constexpr Value real_var{name, type_real};
constexpr Value char_var{name, type_char};
constexpr Value logl_var{name, type_logl};
constexpr Value int_param{parameter_name, type_intg};
// With a storage class packed above the type, these two equal no plain type code. They are refused
// as units although the type of the first, integer, would be accepted from a variable.
constexpr Value int_function{name, pack_class(type_intg, class_subprog)};
constexpr Value stmt_function{name, pack_class(type_real, class_stmt_fun)};

constexpr uint16_t none = 0;
// The entry has not been set before the item is checked, so a read marks it used_before_set as
// well as used.
constexpr uint16_t was_used = sym::used | sym::used_before_set;
constexpr uint16_t was_set = sym::set | sym::assigned;

// Adjacent string literals join, so ILLEGAL WRONG_TYPE in a case is one report of two messages, in
// the order in which they are made.
#define ILLEGAL "\nError near line 4 col 13: keyword illegal in this context"
#define WRONG_TYPE "\nError near line 4 col 18: control specifier is incorrect type"
#define NEED_VARIABLE "\nError near line 4 col 18: variable required"

// One item can draw several messages, and a message does not by itself stop the marking. CLOSE
// with IOSTAT and a real variable reports the wrong type and still marks the variable as set. What
// is marked follows the keyword's flags for the statement, so OPEN with EXIST, which only INQUIRE
// sets, leaves the variable untouched.
TEST(IoControl, ItemsReportAndMark) {
    struct Case {
        int16_t statement;
        const char *keyword;
        Value value;
        const char *report;
        uint16_t flags;   // of the value's entry, when it is a name
    } cases[] = {
        // Labels: a written integer where the keyword takes labels.
        {tok_READ, "END", number, "", none},
        {tok_WRITE, "END", number, ILLEGAL, none},
        {tok_READ, "END", real_number, WRONG_TYPE, none},
        {tok_CLOSE, "ERR", number, "", none},
        {tok_REWIND, "ERR", int_var, WRONG_TYPE, was_used},
        {tok_READ, "REC", number, "", none},
        {tok_READ, "FMT", number, "", none},
        {tok_READ, "FMT", int_param, WRONG_TYPE, was_used},
        {tok_READ, "FMT", int_var, WRONG_TYPE, was_used},
        {tok_WRITE, "FMT", char_var, "", was_used},
        // '*'.
        {tok_READ, "UNIT", star_value, "", none},
        {tok_READ, "FMT", star_value, "", none},
        {tok_READ, "REC", star_value, WRONG_TYPE, none},
        {tok_OPEN, "IOSTAT", star_value, WRONG_TYPE NEED_VARIABLE, none},
        // Units: a WRITE sets an internal file and reads any other unit.
        {tok_WRITE, "UNIT", char_var, "", was_set},
        {tok_WRITE, "UNIT", int_var, "", was_used},
        {tok_WRITE, "UNIT", number, "", none},
        {tok_READ, "UNIT", char_var, "", was_used},
        {tok_ENDFILE, "UNIT", int_var, "", was_used},
        {tok_READ, "UNIT", real_var, WRONG_TYPE, was_used},
        // Procedure and statement-function names match no kind of value.
        {tok_READ, "UNIT", int_function, WRONG_TYPE, was_used},
        {tok_WRITE, "UNIT", stmt_function, WRONG_TYPE, was_used},
        // Values the statement sets.
        {tok_OPEN, "IOSTAT", int_var, "", was_set},
        {tok_READ, "IOSTAT", number, NEED_VARIABLE, none},
        {tok_CLOSE, "IOSTAT", real_var, WRONG_TYPE, was_set},
        {tok_INQUIRE, "EXIST", logl_var, "", was_set},
        {tok_INQUIRE, "EXIST", number, WRONG_TYPE NEED_VARIABLE, none},
        {tok_INQUIRE, "ACCESS", char_var, "", was_set},
        {tok_OPEN, "ACCESS", char_var, "", was_used},
        {tok_INQUIRE, "RECL", int_var, "", was_set},
        {tok_OPEN, "RECL", number, "", none},
        {tok_INQUIRE, "NAME", char_var, "", was_set},
        {tok_INQUIRE, "NAME", text, NEED_VARIABLE, none},
        {tok_INQUIRE, "FILE", char_var, "", was_used},
        {tok_INQUIRE, "NUMBER", int_var, "", was_set},
        // Outside INQUIRE its own keywords are neither read nor set.
        {tok_OPEN, "EXIST", logl_var, ILLEGAL, none},
        {tok_WRITE, "NAMED", number, ILLEGAL WRONG_TYPE, none},
        {tok_BACKSPACE, "STATUS", text, ILLEGAL, none},
        // Unknown keywords: any statement and any value, read, set by INQUIRE.
        {tok_OPEN, "FOO", number,
         "\nWarning near line 4 col 13: Unrecognized keyword FOO --\n  Lintaro may process incorrectly", none},
        {tok_READ, "FOO", real_var,
         "\nWarning near line 4 col 13: Unrecognized keyword FOO --\n  Lintaro may process incorrectly", was_used},
        {tok_INQUIRE, "FOO", int_var,
         "\nWarning near line 4 col 13: Unrecognized keyword FOO --\n  Lintaro may process incorrectly", was_set},
        {tok_INQUIRE, "FOO", number,
         "\nWarning near line 4 col 13: Unrecognized keyword FOO --\n  Lintaro may process incorrectly" NEED_VARIABLE,
         none},
    };
    for (const Case &c : cases) {
        ReportCapture report;
        // V or P must begin each case without usage marks, because the flags compared below are
        // meant to come from this one item.
        Token value = value_token(c.value);
        check_io_control(keyword_token(c.keyword), value, c.statement);
        std::string text = report.take();
        std::string where = std::string(c.keyword) + " in statement " + std::to_string(c.statement) +
                            ", value class " + std::to_string(c.value.tclass);
        EXPECT_EQ(text, c.report) << where;
        if (c.value.kind == name || c.value.kind == parameter_name) {
            const LocalSymbol *e = local_entry(token_slot(value));
            // The mask leaves out flags that do not describe usage, such as sym::parameter, which
            // P has from the start.
            uint16_t usage = e->flags & (sym::used | sym::set | sym::assigned | sym::used_before_set);
            EXPECT_EQ(usage, c.flags) << where;
        }
        // The unknown keyword gives the only warning among these reports, so its text decides the
        // expected count. The other messages are errors and must leave warning_count at zero.
        bool unknown = text.find("\nWarning") != std::string::npos;
        EXPECT_EQ(run.warning_count, unknown ? 1u : 0u) << where;
    }
}

// Under f77 the warning is the nonstandard-syntax one, with the same ending.
TEST(IoControl, UnknownKeywordUnderF77) {
    ReportCapture report;
    settings.f77 = 1;
    check_io_control(keyword_token("FOO"), value_token(number), tok_OPEN);
    EXPECT_EQ(report.take(),
              "\nWarning near line 4 col 13: Nonstandard syntax : unrecognized keyword FOO --\n"
              "  Lintaro may process incorrectly");
    // The f77 wording takes the place of the plain one, so there is one warning and not two, and
    // it does not count as an error.
    EXPECT_EQ(run.warning_count, 1u);
    EXPECT_EQ(run.error_count, 0u);
    // A known keyword draws nothing, f77 or not.
    check_io_control(keyword_token("IOSTAT"), value_token(int_var), tok_OPEN);
    // The first take emptied the report, so any text here could come only from the IOSTAT item.
    EXPECT_EQ(report.take(), "");
}

// Only the eight I/O statements: any other code is an internal slip,
// noted on the report and otherwise ignored.
TEST(IoControl, NotAnIoStatement) {
    ReportCapture report;
    Token value = value_token(int_var);
    // UNIT with an integer variable suits all eight statements, so only the statement code can be
    // the cause of the message, which gives tok_PRINT as its number, 315.
    check_io_control(keyword_token("UNIT"), value, tok_PRINT);
    EXPECT_EQ(report.take(), "\nOops -- 315 is not an i/o statement class");
    EXPECT_EQ(run.error_count, 0u);
    EXPECT_EQ(run.warning_count, 0u);
    // No flag at all shows that the item was dropped before any marking; under WRITE the same item
    // would leave used and used_before_set.
    EXPECT_EQ(local_entry(token_slot(value))->flags, 0);
}

}  // namespace
