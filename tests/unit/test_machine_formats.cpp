// The escaping of the machine formats: UTF-8 repair, file URIs and
// GitHub's workflow command escapes.
#include "renderers/machine_formats.h"
#include <gtest/gtest.h>

TEST(MachineFormats, ValidUtf8KeepsWellFormedAndReplacesEachBadByte) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"plain \"q\" \\ \t", "plain \"q\" \\ \t"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                       // two-byte sequence kept
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},             // four-byte sequence kept
        {"a\xE9z", "a\xEF\xBF\xBDz"},                         // Latin-1 byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},             // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},             // cut short at the end
    };
    for (const Case &c : cases) EXPECT_EQ(valid_utf8(c.in), c.out) << c.in;
}

TEST(MachineFormats, FileUriEncodesAllButUnreservedAndSlash) {
    EXPECT_EQ(file_uri("src/a-b_c.~1.f"), "src/a-b_c.~1.f");
    EXPECT_EQ(file_uri("my prog.f"), "my%20prog.f");
    EXPECT_EQ(file_uri("c:x,y%\xE9.f"), "c%3Ax%2Cy%25%E9.f");
    EXPECT_EQ(file_uri("/abs/p.f"), "file:///abs/p.f");
}

TEST(MachineFormats, GithubEscapes) {
    EXPECT_EQ(github_message("100% a:b,c\r\nd"), "100%25 a:b,c%0D%0Ad");
    EXPECT_EQ(github_property("100% a:b,c\r\nd"), "100%25 a%3Ab%2Cc%0D%0Ad");
}
