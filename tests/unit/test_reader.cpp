#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace std::string_literals;

#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "lexer/include_files.h"
#include "lexer/reader.h"
#include "parser/modules.h"
#include "parser/parser.h"

namespace {

TEST(Reader, ContinuationMarkStandsInColumnSixCountedWithTabs) {
    reset_settings();
    struct Case {
        std::string text;
        int index;
    } cases[] = {
        {"     +X = 1", 5},
        {"12345AX", 5},
        {"     0X = 1", 0},    // '0' marks an initial line
        {"      X = 1", 0},
        {"     \tX", 0},       // white space in column 6
        {"\t1X = 1", 0},       // a tab jumps past column 6
        {"  \t+X", 0},
        {"\t    +X", 0},      // '+' is in column 13
        {"    \t5", 0},
        {"     ", 0},          // the line ends before column 6
        {"", 0},
        {"  \0  +X"s, 5},      // a NUL takes a column like any byte
        {"     \0X"s, 5},      // and in column 6 is a mark like any byte
        {"    \0"s, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(continuation_index(c.text.data(), (int)c.text.size()), c.index) << c.text;
}

TEST(Reader, CommentLines) {
    reset_settings();
    struct Case {
        std::string text;
        int comment;
    } cases[] = {
        {"C text", 1}, {"c", 1}, {"*", 1}, {"", 1}, {"   \t \r", 1}, {"  ! note", 1}, {"\t!", 1},
        {"D debug line", 0}, {"      X = 1 ! note", 0}, {"     +C", 0}, {" C", 0},
        // A NUL is no white space: a line of blanks around one is no blank
        // line; in a comment it is text of the comment.
        {"      \0  "s, 0}, {"\0"s, 0}, {"C\0 text"s, 1}, {"  !\0"s, 1},
    };
    for (const Case &c : cases) EXPECT_EQ(is_comment_line(c.text.data(), (int)c.text.size()), c.comment) << c.text;
}

// Only the columns up to the limit count: a card blank there and holding a
// sequence number beyond it is a blank line, one with text there is not.
TEST(Reader, LineBlankUpToTheColumnLimitIsAComment) {
    reset_settings();
    const std::string blank72(72, ' ');
    struct Case {
        std::string text;
        int columns;
        int comment;
    } cases[] = {
        {blank72 + "SEQ00010", 72, 1},
        {std::string(9, '\t') + "00010", 72, 1},   // the tabs reach column 73
        {std::string(71, ' ') + "X   00010", 72, 0}, // X stands in column 72
        {blank72 + "SEQ00010", 80, 0},
        {std::string(10, ' ') + "X", 10, 1},
        {std::string(10, ' ') + "! note", 10, 1},
    };
    for (const Case &c : cases) {
        settings.columns = (int16_t)c.columns;
        EXPECT_EQ(is_comment_line(c.text.data(), (int)c.text.size()), c.comment) << c.text << " columns " << c.columns;
    }
    reset_settings();
}

TEST(Reader, TextPastColumn72CountsTabStops) {
    const std::string col72(72, 'A');
    struct Case {
        std::string text;
        int beyond;
    } cases[] = {
        {col72, 0},
        {col72 + "  \t", 0},                      // only white space beyond
        {col72 + "X", 1},
        {col72 + " X", 1},
        {std::string(8, '\t') + "X", 0},          // tabs end at column 65
        {std::string(9, '\t') + "X", 1},          // column 73
        {"\t" + std::string(64, 'A') + "X", 1},   // 9 + 64 = column 73
        {"A\0"s + std::string(71, ' ') + "X", 1}, // a NUL does not end the line
        {col72 + "\0"s, 1},
    };
    for (const Case &c : cases) EXPECT_EQ(beyond_column_72(c.text.data(), (int)c.text.size()), c.beyond) << c.text;
}

// Reads every line of a text with the reader's line buffer size; a line that
// is not read shows as "<none>".
std::string read_lines(std::string text) {
    FILE *in = fmemopen(text.data(), text.size(), "r");
    // A new stream may come at the address of one read before.
    start_line_input(in);
    std::string lines;
    char buffer[line_buf_size];
    for (int n = 0; n < 10; n++) {
        const int length = read_line(buffer, (int)max_line_length + 1, in);
        if (length < 0) {
            lines += "<none>";
            break;
        }
        EXPECT_EQ(buffer[length], '\0');
        lines += std::string(buffer, (size_t)length) + "|";
    }
    std::fclose(in);
    return lines;
}

TEST(Reader, ReadLineDropsTheTerminatorAndTheRestOfLongLines) {
    const std::string full(max_line_length, 'A');
    EXPECT_EQ(read_lines("AB\r\nCD\n\n"), "AB|CD||<none>");
    EXPECT_EQ(read_lines("A\rB\nC\r\r\n"), "A\rB|C\r|<none>");
    EXPECT_EQ(read_lines("A\0B\n\0\n"s), "A\0B|\0|<none>"s);
    EXPECT_EQ(read_lines(full + "BBBB\r\nX\n"), full + "|X|<none>");
    EXPECT_EQ(read_lines(full + "\r\n"), full + "|<none>");
    EXPECT_EQ(read_lines(std::string(100000, 'Z') + "\nX\n"), std::string(max_line_length, 'Z') + "|X|<none>");
}

// The last line is read whether a line feed ends it or not, and so is the
// text before an MS-DOS end-of-file mark on its line; a mark that opens a
// line ends the text before it.
TEST(Reader, ReadLineReadsALastLineWithoutLineFeed) {
    const std::string full(max_line_length, 'A');
    struct Case {
        std::string text, lines;
    } cases[] = {
        {"AB\nno line feed", "AB|no line feed|<none>"},
        {"AB\nCD\r", "AB|CD|<none>"},
        {full + "BBBB", full + "|<none>"},
        {"AB\nCD\x1a" "EF\nGH\n", "AB|CD|<none>"},
        {"AB\nCD\r\x1a", "AB|CD|<none>"},
        {"AB\n\x1a" "CD\n", "AB|<none>"},
        {"\x1a", "<none>"},
        {"", "<none>"},
    };
    for (const Case &c : cases) EXPECT_EQ(read_lines(c.text), c.lines) << c.text;
}

// A parse that stops early (a full parser stack) can leave include files
// open; the end of the file closes them and gives back the top-level stream,
// which the driver closes.
TEST(Reader, FinishSourceClosesIncludeFilesLeftOpen) {
    reset_settings();
    char top_text[] = "      X = 1\n      END\n";
    char inc_text[] = "      Y = 2\n      Z = 3\n";
    FILE *top = fmemopen(top_text, sizeof top_text - 1, "r");
    run.input_file = top;
    run.list_file = stdout;
    current_file_name = "top.f";
    start_source();
    reset_parser_state();
    ASSERT_EQ(push_include_file("a.h", fmemopen(inc_text, sizeof inc_text - 1, "r")), 1);
    ASSERT_EQ(push_include_file("b.h", fmemopen(inc_text, sizeof inc_text - 1, "r")), 1);
    finish_parse();
    finish_source();
    EXPECT_EQ(include_depth, 0);
    EXPECT_EQ(run.input_file, top);
    EXPECT_STREQ(current_file_name, "top.f");
    std::fclose(top);
    run.input_file = nullptr;
}

}  // namespace
