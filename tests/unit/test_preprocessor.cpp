// The two texts of cpp the checker reads: the line markers of its output
// and the error lines of its diagnostics.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "preprocess/preprocessor.h"

namespace {

struct MarkerCase {
    const char *text;
    bool is_marker;
    unsigned line;
    const char *file;
    bool entering, returning, builtin;
};

TEST(Preprocessor, LineMarkers) {
    const MarkerCase cases[] = {
        {"# 1 \"prog.F\"", true, 1, "prog.F", false, false, false},
        {"# 12 \"inc/blk.h\" 1", true, 12, "inc/blk.h", true, false, false},
        {"# 40 \"prog.F\" 2", true, 40, "prog.F", false, true, false},
        {"# 1 \"/usr/x.h\" 1 3 4", true, 1, "/usr/x.h", true, false, false},
        {"# 0 \"<command-line>\"", true, 0, "<command-line>", false, false, true},
        // Quotes, backslashes and bytes as cpp escapes them.
        {"# 3 \"a\\\"b\\\\c\\001.F\"", true, 3, "a\"b\\c\001.F", false, false, false},
        // A line past every count is held at nine digits.
        {"# 99999999999 \"big.F\"", true, 999999999u, "big.F", false, false, false},
        // What is no marker: a directive left in, a Fortran line, a name
        // without its closing quote, no name.
        {"#define X 1", false, 0, nullptr, false, false, false},
        {"      X = 1", false, 0, nullptr, false, false, false},
        {"# 5 \"open", false, 0, nullptr, false, false, false},
        {"# 5", false, 0, nullptr, false, false, false},
        {"#", false, 0, nullptr, false, false, false},
    };
    for (const MarkerCase &c : cases) {
        LineMarker m{};
        const bool got = parse_line_marker(c.text, static_cast<int>(std::strlen(c.text)), &m);
        ASSERT_EQ(got, c.is_marker) << c.text;
        if (!got) continue;
        EXPECT_EQ(m.line, c.line) << c.text;
        EXPECT_STREQ(m.file, c.file) << c.text;
        EXPECT_EQ(m.entering, c.entering) << c.text;
        EXPECT_EQ(m.returning, c.returning) << c.text;
        EXPECT_EQ(m.builtin, c.builtin) << c.text;
    }
    // One file is one name for the run, so that a marker's file can be
    // compared with the file being read.
    LineMarker a{}, b{};
    ASSERT_TRUE(parse_line_marker("# 1 \"same.h\" 1", 14, &a));
    ASSERT_TRUE(parse_line_marker("# 9 \"same.h\"", 12, &b));
    EXPECT_EQ(a.file, b.file);
}

struct ErrorCase {
    const char *text;
    bool is_error;
    const char *file;
    unsigned line;
    const char *message;
};

TEST(Preprocessor, ErrorLines) {
    const ErrorCase cases[] = {
        {"prog.F:3: error: unterminated #if", true, "prog.F", 3, "unterminated #if"},
        {"prog.F:7:2: error: #endif without #if", true, "prog.F", 7, "#endif without #if"},
        // cpp places a missing #include on the line after the directive.
        {"prog.F:5:10: fatal error: x.h: No such file or directory", true, "prog.F", 4,
         "x.h: No such file or directory"},
        // A file name with colons and digits of its own.
        {"dir:1/a:2.F:12:1: error: bad", true, "dir:1/a:2.F", 12, "bad"},
        {"<command-line>: error: macro names must be identifiers", true, "<command-line>", 0,
         "macro names must be identifiers"},
        {"prog.F:3: warning: \"X\" redefined", false, nullptr, 0, nullptr},
        {"compilation terminated.", false, nullptr, 0, nullptr},
    };
    for (const ErrorCase &c : cases) {
        PreprocessorError e{};
        const bool got = parse_preprocessor_error(c.text, &e);
        ASSERT_EQ(got, c.is_error) << c.text;
        if (!got) continue;
        EXPECT_STREQ(e.file, c.file) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_EQ(e.text, c.message) << c.text;
    }
}

}  // namespace
