/*
 * Checks the file name helpers and the reading of settings, mostly from tables of inputs and
 * expected results. In the name cases a dot before the last / or ] belongs to a directory and is
 * no extension. The settings are one global record, so the switch test resets it before and after.
 */
#include <gtest/gtest.h>
#include "context/file_names.h"
#include "context/settings.h"
#include <string>

namespace {

TEST(Extensions, AddDefaultExtension) {
    // A backslash does not end a directory here, so the dot in a\b.c\foo counts as an extension
    // and nothing is added. A bare final dot counts as well.
    struct Case {
        const char *name, *expected;
    } cases[] = {
        {"foo", "foo.f"},          {"foo.for", "foo.for"},     {"dir.x/foo", "dir.x/foo.f"},
        {"[dir.x]foo", "[dir.x]foo.f"}, {"a\\b.c\\foo", "a\\b.c\\foo"}, {".f", ".f"},
        {"foo.", "foo."},          {"", ".f"},
    };
    for (const Case &c : cases) EXPECT_EQ(std::string(add_default_extension(c.name, ".f")), c.expected) << c.name;
    const char *with = "x.f";
    EXPECT_EQ(add_default_extension(with, ".f"), with);  // returned as is, not copied
}

TEST(Extensions, ReplaceExtension) {
    // Only the text from the last dot is replaced, so a.b.c keeps its .b part.
    struct Case {
        const char *name, *expected;
    } cases[] = {
        {"foo", "foo.prj"}, {"foo.f", "foo.prj"}, {"a.b.c", "a.b.prj"}, {"dir.x/foo", "dir.x/foo.prj"},
        {"[d.x]foo", "[d.x]foo.prj"}, {".f", ".prj"},
    };
    for (const Case &c : cases) EXPECT_EQ(std::string(replace_extension(c.name, ".prj")), c.expected) << c.name;
}

TEST(Extensions, CaseInsensitiveSuffix) {
    EXPECT_EQ(ends_with_nocase("foo.PRJ", ".prj"), 1);
    EXPECT_EQ(ends_with_nocase("foo.prj", ".PRJ"), 1);
    EXPECT_EQ(ends_with_nocase("foo.f", ".prj"), 0);
    // A name shorter than the suffix is no match.
    EXPECT_EQ(ends_with_nocase("prj", ".prj"), 0);
    EXPECT_EQ(compare_nocase("AbC", "aBc"), 0);
    EXPECT_NE(compare_nocase("abc", "abd"), 0);
    EXPECT_NE(compare_nocase("ab", "abc"), 0);
}

TEST(Settings, ParseIntSetting) {
    struct Case {
        const char *text;
        int result;
        // Out-of-range numbers are clamped and still succeed: 200 gives 132. Text after the digits
        // is ignored, but with no number at the start the result is -1 and the 7 stays.
        int16_t stored;  // value after the call, starting from 7
    } cases[] = {
        {"80", 0, 80},   {"  -3", 0, 1},   {"+12x", 0, 12},  {"200", 0, 132}, {"0", 0, 1},
        {"", -1, 7},     {"x", -1, 7},     {"- 3", -1, 7},   {"99999999999999999999", 0, 132},
        {"-99999999999999999999", 0, 1},
    };
    for (const Case &c : cases) {
        int16_t v = 7;
        EXPECT_EQ(parse_int_setting(c.text, &v, "columns", 1, 132), c.result) << c.text;
        EXPECT_EQ(v, c.stored) << c.text;
    }
}

TEST(Settings, SwitchMatchingUsesThreeCharacters) {
    reset_settings();
    parse_switch("-lis");
    EXPECT_EQ(settings.list, 1);
    parse_switch("-linebreak-whatever");
    parse_switch("-nolin");
    EXPECT_EQ(settings.linebreak, 0);
    // The leading "no" is part of this switch's name, not a negation as in -nolin.
    parse_switch("-novice=3");
    EXPECT_EQ(settings.novice, 3);
    EXPECT_EQ(settings.verbose, 1);
    parse_switch("-col=80");
    EXPECT_EQ(settings.columns, 80);
    parse_switch("-output=");
    EXPECT_STREQ(settings.output, "");
    EXPECT_TRUE(settings.output_pending);
    reset_settings();
}

TEST(Settings, EnvironmentNames) {
    char buf[32];
    make_env_name(buf, "linebreak");
    EXPECT_STREQ(buf, "LINTARO_LINEBREAK");
    make_env_name(buf, "f77");
    EXPECT_STREQ(buf, "LINTARO_F77");
}

}  // namespace
