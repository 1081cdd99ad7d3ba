// Source lines are read from large blocks of the file: a line, a line
// terminator or an end-of-file mark that straddles two blocks must read as
// if the file were read a character at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lexer/reader.h"

namespace {

// Far more than one block of the reader.
constexpr size_t two_blocks = 2 * 64 * 1024 + 1000;

// Reads lines until there is none; each line read is kept.
std::vector<std::string> read_all(std::string text) {
    FILE *in = fmemopen(text.data(), text.size(), "r");
    // A new stream may come at the address of one read before.
    start_line_input(in);
    std::vector<std::string> lines;
    char buffer[line_buf_size];
    for (int length; (length = read_line(buffer, (int)max_line_length + 1, in)) >= 0;)
        lines.emplace_back(buffer, (size_t)length);
    // Once the end has been met it is met again.
    EXPECT_EQ(read_line(buffer, (int)max_line_length + 1, in), -1);
    EXPECT_EQ(buffer[0], '\0');
    std::fclose(in);
    return lines;
}

// Text of numbered lines up to the given size, each ending in CR LF when
// `crlf`, with the lines it should read as.
void fill(std::string &text, std::vector<std::string> &lines, size_t size, bool crlf) {
    for (int i = 0; text.size() < size; i++) {
        std::string line = "      X" + std::to_string(i) + " = " + std::string(i % 90, 'A');
        text += line + (crlf ? "\r\n" : "\n");
        lines.push_back(line);
    }
}

TEST(LineBlocks, LinesAndTerminatorsAcrossBlocks) {
    // 1023 lines of 64 bytes, then a line whose CR LF puts the LF, the CR or
    // the character before them on the last byte of the first block.
    for (int d = -1; d <= 1; d++) {
        std::string text;
        std::vector<std::string> lines;
        for (int i = 0; i < 1023; i++) {
            std::string line(63, (char)('A' + i % 26));
            text += line + "\n";
            lines.push_back(line);
        }
        lines.push_back("      L = " + std::string(53 - d, 'B'));
        text += lines.back() + "\r\n";
        ASSERT_EQ(text.find('\r'), 65535u - d);
        fill(text, lines, two_blocks, true);
        EXPECT_EQ(read_all(text), lines) << d;
    }

    // A line longer than a block keeps its first characters; the next line
    // is read whole. A CR that is not the last character of a kept line is
    // part of it. A last line without a line feed is read too.
    std::string text = "A\rB\n" + std::string(100000, 'Z') + "\r\nNEXT\n";
    std::vector<std::string> lines = {"A\rB", std::string(max_line_length, 'Z'), "NEXT"};
    fill(text, lines, two_blocks, false);
    text += "no line feed";
    lines.push_back("no line feed");
    EXPECT_EQ(read_all(text), lines);

    // A line of exactly the kept length followed by CR LF loses only the
    // terminator.
    text = std::string(65530, 'Q') + "\n" + std::string(max_line_length, 'R') + "\r\n";
    lines = {std::string(max_line_length, 'Q'), std::string(max_line_length, 'R')};
    EXPECT_EQ(read_all(text), lines);
}

TEST(LineBlocks, EndOfFileMarkInALaterBlock) {
    std::string text;
    std::vector<std::string> lines;
    fill(text, lines, two_blocks, false);
    // The mark ends the file, also within a line and past the kept length;
    // the text before it on its line is the last line.
    text += std::string(200, 'W') + "\x1a" + "      MORE\n      END\n";
    lines.push_back(std::string(max_line_length, 'W'));
    EXPECT_EQ(read_all(text), lines);
}

// The block finds its first mark once: a mark on either side of a block's
// end, and one that opens a line, still end the file where they stand.
TEST(LineBlocks, EndOfFileMarkAroundTheEndOfABlock) {
    constexpr size_t block = 64 * 1024;
    for (long d = -2; d <= 2; d++) {
        std::string text;
        std::vector<std::string> lines;
        fill(text, lines, block - 300, false);
        // A line whose mark stands at block + d; the text before the mark
        // is the last line.
        const size_t mark_at = (size_t)((long)block + d);
        const std::string run(mark_at - text.size(), 'V');
        text += run + "\x1a" + "V\n      END\n";
        // The line keeps the buffer's room of it.
        lines.push_back(run.substr(0, max_line_length));
        EXPECT_EQ(read_all(text), lines) << "mark at block end " << d;
    }
    std::string text;
    std::vector<std::string> lines;
    fill(text, lines, block + 10, false);
    text += "\x1a      END\n";
    EXPECT_EQ(read_all(text), lines);
}

}  // namespace
