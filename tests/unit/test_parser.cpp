// Parses small sources through the whole front end: what the grammar
// accepts and rejects, the context flags after a bad statement, and the
// token lists with their printers.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "parser/parser.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include "memory_run.h"

namespace {

// What one run of the front end leaves behind: the captured output, the error count and the return
// value of parse_file(). The result starts at -1, which is neither of the values the tests expect,
// 0 and 1.
struct Parse {
    std::string output;
    unsigned errors = 0;
    int16_t result = -1;
};

// Each line of the text becomes a statement at column 7; a leading number
// goes into the label field, a leading '&' into the continuation column.
std::string as_source(const std::string &text) {
    std::string source;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // The index of the first character that is no digit is also the label's length. "10
        // CONTINUE" gives 2, so four blanks follow the label and CONTINUE starts in column 7.
        // "GOTO10" gives 0 and is indented as a plain statement. Labels may have at most five
        // digits, or they would run into the continuation column.
        size_t digits = line.find_first_not_of("0123456789");
        if (!line.empty() && line[0] == '&')
            source += "     " + line;
        else if (digits != 0 && digits != std::string::npos && line[digits] == ' ')
            source += line.substr(0, digits) + std::string(6 - digits, ' ') + line.substr(digits + 1);
        else
            source += "      " + line;
        source += "\n";
        start = end + 1;
    }
    return source;
}

// Runs one text through the front end from a clean start, so cases in a table don't influence each
// other through settings or parser state. The source must be in place before start_source(), and
// the parser state is reset before parse_file() asks for the first token. Both finish calls come
// before the output is taken, so that what they print is part of it.
Parse parse(const std::string &text) {
    reset_settings();
    MemoryRun mem(as_source(text));
    current_file_name = "t.f";

    Parse p;
    start_source();
    reset_parser_state();
    p.result = parse_file();
    finish_parse();
    finish_source();
    p.errors = run.error_count;

    p.output = mem.finish();
    return p;
}

unsigned count(const std::string &text, const std::string &what) {
    unsigned n = 0;
    // The search goes on one character after the last match, so overlapping matches would count
    // too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// Forms the grammar accepts although they look doubtful, and forms it
// rejects by design; each is one statement of a subroutine.
TEST(Grammar, AcceptsAndRejectsSingleStatements) {
    struct Case {
        const char *stmt;
        bool accepted;
    } cases[] = {
        {"X = -A ** 2", true},
        {"C = A // B ** 2", true},
        {"X = A ** B ** C", true},
        {"L = .NOT. A .AND. .NOT. B", true},
        {"PRINT *, (1.0, 2.0)", true},
        {"READ (5, *), X", true},
        {"READ (5) X", true},
        {"WRITE (6, *)", true},
        {"FORMAT ()", true},
        {"FORMAT (I5 2X F10.2)", true},
        {"COMMON // X", true},
        {"COMMON X, // Y", true},
        {"GO TO (10, 20), I", true},
        {"IF (X) 10, 20, 30", true},
        {"ELSE IF (X) THEN", true},
        {"END DO", true},
        {"CALL S (*10, *20)", true},
        {"DATA (A(I), B(I), I = 1, 10) / 20 * 0.0 /", true},
        {"DATA X, Y / 1.0 /, Z / 2 * 3 /", true},
        {"STOP 'done'", true},
        {"X(1:2) = Y(:N)", true},
        {"X = A * -B", false},
        {"X = A + -B", false},
        {"X = A ** -B", false},
        {"L = .NOT. .NOT. L", false},
        {"L = A .LT. B .LT. C", false},
        {"REWIND (5) + 1", false},
        {"IF (X) END", false},
        {"IF (X) IF (Y) Z = 1", false},
        {"IF (X) DO 10 I = 1, 2", false},
        {"IF (X) INTEGER I", false},
        {"ELSE IF (X) Y = 1", false},
        {"DATA (A(I) I = 1, 10) / 10 * 0.0 /", false},
        {"CALL S (*)", false},
        {"FORMAT (I5,, I3)", false},
        {"EQUIVALENCE (A)", false},
        {"PARAMETER N = 1", false},
        {"DO 10 WHILE (X)", false},
        {"GOTO10", false},
    };
    // The table draws some fine lines: a sign may open an expression, as in -A ** 2, but may not
    // follow another operator, as in A * -B; FORMAT items may lack a comma between them but may
    // not have two.
    for (const Case &c : cases) {
        // Labels 10, 20 and 30 exist so that the jumps, alternate returns and DO statements of the
        // table have targets. Only the text "syntax error" is counted, so other messages about a
        // doubtful statement don't fail its case.
        Parse p = parse(std::string("SUBROUTINE T\n") + c.stmt + "\n10 CONTINUE\n20 CONTINUE\n30 CONTINUE\nEND");
        unsigned syntax = count(p.output, "syntax error");
        // A rejected statement must give exactly one error: the parser has to pick up again at the
        // next statement without a follow-up message.
        EXPECT_EQ(syntax, c.accepted ? 0u : 1u) << c.stmt << "\n" << p.output;
        // Even a rejected statement ends in 0, since the parser recovers from it.
        EXPECT_EQ(p.result, 0) << c.stmt;
    }
}

// A statement with a syntax error must not leave a scanner context on for
// the statements after it.
TEST(Grammar, SyntaxErrorClearsTheContextFlags) {
    struct Case {
        const char *source;
        const char *why;
    } cases[] = {
        // expr_context would read (10, 20) as a complex constant
        {"X = (1\nGO TO (10, 20) I\n10 CONTINUE\n20 CONTINUE\nEND", "expr_context"},
        {"CALL S (1,,\nGO TO (10, 20) I\n10 CONTINUE\n20 CONTINUE\nEND", "expr_context after CALL"},
        // format_context would stop 1E5 at the E
        {"10 FORMAT (I5,,)\nX = 1E5\nEND", "format_context"},
        // type_length_context would read 1.5 as an integer
        {"INTEGER * (\nX = 1.5\nEND", "type_length_context"},
    };
    for (const Case &c : cases) {
        Parse p = parse(c.source);
        // The one error belongs to the first bad statement. A context left on would make the valid
        // statement after it fail as well and raise the count to 2.
        EXPECT_EQ(count(p.output, "syntax error"), 1u) << c.why << "\n" << p.output;
        EXPECT_EQ(p.errors, 1u) << c.why << "\n" << p.output;
    }
}

TEST(Grammar, ParseFileResult) {
    EXPECT_EQ(parse("X = 1\nEND").result, 0);
    EXPECT_EQ(parse("").result, 0);
    std::string deep = "X = 1\nX = 1";
    // Ten continuation lines open 200 parentheses and close none, which is more than the parser's
    // stack holds. The plus sign on each line is a sign at the start of an inner expression, so no
    // syntax error comes first.
    for (int i = 0; i < 10; i++) deep += "\n&+ " + std::string(20, '(');
    Parse p = parse(deep);
    // A full stack ends the parse with 1, unlike a syntax error, after which the result is still
    // 0.
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(count(p.output, "yacc stack overflow"), 1u) << p.output;
}

// Builds an identifier token as the scanner would hand it over: its value is the name's slot, from
// which the printers get the name back. The tables must be emptied before this call and not
// between it and the printing.
Token name_token(const char *name, TypeCode type) {
    Token t{};
    t.tclass = type;
    t.subclass = identifier;
    t.value.integer = static_cast<int16_t>(enter_identifier(name));
    return t;
}

std::string printed(void (*printer)(const char *, const Token *), const char *label, const Token *list) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    run.list_file = out;
    printer(label, list);
    std::fclose(out);
    // The stream is closed by now, so the run must not keep pointing to it.
    run.list_file = stdout;
    std::string text(buf, size);
    std::free(buf);
    return text;
}

TEST(TokenLists, ChainHoldsTheElementsNewestFirst) {
    reset_global_string_space();
    begin_module_tables();
    Token a = name_token("A", type_real), b = name_token("B", type_intg), c = name_token("C", type_char);
    Token list = a;
    // Link 0 is the end of a chain. Each call returns the link of the new element, which stands
    // before the older ones; storing it in list.link makes that element the head.
    list.link = add_to_token_list(0, a);
    list.link = add_to_token_list(list.link, b);
    list.link = add_to_token_list(list.link, c);
    // The head token is a local variable and takes no room in the token space; only the three
    // added copies do.
    EXPECT_EQ(token_lists.token_space_count, 3u);

    EXPECT_EQ(printed(print_arglist, "call stmt", &list), "\ncall stmt arglist: char (C) intg (B) real (A) ");
    EXPECT_EQ(printed(print_varlist, "blank common", &list), "\nblank common varlist: char (C) intg (B) real (A) ");

    // Constants and labels carry no name.
    Token label{};
    label.tclass = label_class;
    Token lone = label;
    lone.link = add_to_token_list(0, label);
    EXPECT_EQ(printed(print_arglist, "entry stmt", &lone), "\nentry stmt arglist: labl ");

    Token empty{};
    // A list token whose link is 0 prints just the heading, while a null list prints "(empty)".
    EXPECT_EQ(printed(print_arglist, "subroutine stmt", &empty), "\nsubroutine stmt arglist: ");
    EXPECT_EQ(printed(print_arglist, "function", nullptr), "\nfunction arglist: (empty)");
}

TEST(TokenLists, SpaceHoldsTwoHundredTokensPerModule) {
    begin_module_tables();
    for (unsigned i = 0; i < token_space_size; i++) ASSERT_NE(alloc_token(), nullptr) << i;
    // A full space is reported by a null pointer, which callers must expect.
    EXPECT_EQ(alloc_token(), nullptr);
    begin_module_tables();
    EXPECT_EQ(token_lists.token_space_count, 0u);
    // Emptying the tables makes the first element available again, so token pointers and links
    // don't outlive their module.
    EXPECT_EQ(alloc_token(), &token_lists.token_space[0]);
}

}  // namespace

namespace {

// A parse stopped by a full stack inside a FORMAT or a length must not
// leave the next file scanned as FORMAT items or lengths.
TEST(Grammar, NextFileStartsOutsideFormatAndLength) {
    std::string deep = "100 FORMAT (";
    // Four lines of 60 parentheses after the opening one make 241 open levels, enough to fill the
    // stack while the scanner is still inside the FORMAT.
    for (int i = 0; i < 4; i++) deep += "\n&" + std::string(60, '(');
    Parse overflow = parse("SUBROUTINE T\n" + deep + "\nEND");
    ASSERT_EQ(overflow.result, 1);
    ASSERT_NE(overflow.output.find("yacc stack overflow"), std::string::npos);
    // 1E5 is the probe: with the FORMAT context still on, the scanner would stop at the E and the
    // assignment would be a syntax error.
    Parse next = parse("SUBROUTINE U\nX = 1E5\nEND");
    EXPECT_EQ(count(next.output, "syntax error"), 0u) << next.output;

    std::string len = "CHARACTER*(";
    for (int i = 0; i < 4; i++) len += "\n&" + std::string(60, '(');
    overflow = parse("SUBROUTINE T\n" + len + "\nEND");
    ASSERT_EQ(overflow.result, 1);
    // 1.5 is the probe here, because in the length context it would be read as an integer.
    next = parse("SUBROUTINE U\nX = 1.5\nEND");
    EXPECT_EQ(count(next.output, "syntax error"), 0u) << next.output;
}

}  // namespace
