/*
 * Tests how the language server cuts messages out of a byte stream and converts between file
 * positions, URIs and paths. The framing tests feed take_frame fixed inputs and then seeded random
 * ones, dropping the consumed bytes after each frame as a reader of a stream would. The position
 * tests run finding_range on a text together with the offsets line_starts made from that same
 * text, so the two must match. Columns going in count bytes with tabs expanded, while characters
 * coming out count UTF-16 units.
 */
#include <gtest/gtest.h>
#include "context/source_texts.h"
#include "lsp/framing.h"
#include "lsp/positions.h"
#include <random>
#include <string>

namespace {

// The case with length 1001 is one past this limit, and the good message in Fuzz has to stay below
// it to be taken whole.
constexpr size_t max_body = 1000;

TEST(Framing, Frames) {
    struct Case {
        const char *what;
        std::string input;
        FrameStatus status;
        // Bytes the caller must drop: header and body for a message (21 + 2 = 23 in the first
        // case), 0 while more input is needed, and on malformed input the bytes up to the next
        // Content-Length header, or all of them if none follows.
        size_t consumed;
        const char *body;
    } cases[] = {
        {"whole", "Content-Length: 2\r\n\r\n{}rest", FrameStatus::message, 23, "{}"},
        {"names in any case, other headers, bare line feeds",
         "Content-Type: application/vscode-jsonrpc\ncontent-LENGTH:3\n\n[1]", FrameStatus::message, 62, "[1]"},
        {"header not ended", "Content-Length: 2\r\n", FrameStatus::incomplete, 0, ""},
        {"body short", "Content-Length: 5\r\n\r\n{}", FrameStatus::incomplete, 0, ""},
        {"no length", "Content-Type: x\r\n\r\n{}", FrameStatus::malformed, 21, ""},
        {"length not a number", "Content-Length: 2x\r\n\r\n{}", FrameStatus::malformed, 24, ""},
        {"length too large", "Content-Length: 1001\r\n\r\n{}", FrameStatus::malformed, 26, ""},
        {"length of 20 digits", "Content-Length: 99999999999999999999\r\n\r\n", FrameStatus::malformed, 40, ""},
        {"junk before the next header", "}}Content-Length: 2\r\n\r\n{}", FrameStatus::malformed, 2, ""},
        {"junk without a header", "garbage\r\n\r\n", FrameStatus::malformed, 11, ""},
        {"line ends left over", "\r\n\r\nContent-Length: 2\r\n\r\n{}", FrameStatus::malformed, 4, ""},
        {"a header of nothing but a name", "Content-Length\r\n\r\n", FrameStatus::malformed, 18, ""},
        {"a header run into the next", "Content-Length: 12\rContent-Length: 2\r\n\r\n{}", FrameStatus::malformed,
         19, ""},
        {"the next message after a bad length", "Content-Length: 1001\r\n\r\n{}Content-Length: 2\r\n\r\n{}",
         FrameStatus::malformed, 26, ""},
    };
    for (const Case &c : cases) {
        Frame f = take_frame(c.input, max_body);
        EXPECT_EQ(f.status, c.status) << c.what;
        EXPECT_EQ(f.consumed, c.consumed) << c.what;
        if (c.status == FrameStatus::message) {
            EXPECT_EQ(std::string(f.body), c.body) << c.what;
        }
    }
    // With no line end in 9000 bytes the input is given up as malformed; answering incomplete
    // would let a reader buffer without end.
    EXPECT_EQ(take_frame(std::string(9000, 'x'), max_body).status, FrameStatus::malformed);
    EXPECT_EQ(resync_offset("Content-Length: 9\r\n\r\n{}Content-Length: 2"), 23u);
    // Every line of a header of many is passed over at once.
    EXPECT_EQ(resync_offset("Content-Length: 9\nContent-Length: 9\n\n{}Content-Length: 2"), 39u);
    EXPECT_EQ(resync_offset("Content-Length: 9\nContent-Length: 9\n"), 18u);
    EXPECT_EQ(frame_message("{}"), "Content-Length: 2\r\n\r\n{}");
}

// Random bytes and damaged streams of good messages: every frame taken stays
// inside the input and moves on, so the server's loop always ends.
TEST(Framing, Fuzz) {
    std::mt19937 random(21);
    const std::string good = frame_message(R"({"jsonrpc":"2.0","id":1,"method":"initialize"})");
    const char alphabet[] = "Content-Length: 0123456789\r\n{}\"";
    for (int round = 0; round < 20000; round++) {
        std::string input;
        int pieces = static_cast<int>(random() % 6);
        for (int p = 0; p < pieces; p++) {
            if (random() % 2) {
                input += good;
            } else {
                size_t n = random() % 40;
                for (size_t i = 0; i < n; i++)
                    input += random() % 4 ? alphabet[random() % (sizeof alphabet - 1)] : static_cast<char>(random());
            }
        }
        // Overwrites up to three bytes; the empty check also keeps the modulo from dividing by
        // zero.
        for (int m = static_cast<int>(random() % 4); m > 0 && !input.empty(); m--)
            input[random() % input.size()] = static_cast<char>(random());
        std::string_view rest = input;
        for (int steps = 0;; steps++) {
            ASSERT_LT(steps, 100000);
            Frame f = take_frame(rest, max_body);
            if (f.status == FrameStatus::incomplete) {
                // An incomplete frame must leave the input untouched, since the same bytes are
                // read again once more arrive.
                ASSERT_EQ(f.consumed, 0u);
                break;
            }
            ASSERT_GT(f.consumed, 0u);
            ASSERT_LE(f.consumed, rest.size());
            if (f.status == FrameStatus::message) {
                // The body is a view into the input rather than a copy, so it must lie within the
                // bytes this frame consumed.
                ASSERT_GE(f.body.data(), rest.data());
                ASSERT_LE(f.body.data() + f.body.size(), rest.data() + f.consumed);
            }
            rest.remove_prefix(f.consumed);
        }
        size_t resync = resync_offset(input);
        ASSERT_LE(resync, input.size());
        if (!input.empty()) {
            ASSERT_GT(resync, 0u);
        }
    }
}

TEST(Positions, FindingRanges) {
    // Lines: a tab, a two-byte and a four-byte character, a carriage return.
    const std::string text = "\tX = Y\n      A = '\xC3\xA9' // B\r\n      C = '\xF0\x9F\x98\x80' + D.EQ.E\nlast";
    const std::vector<size_t> starts = line_starts(text);
    struct Case {
        const char *what;
        unsigned line;
        int col;
        unsigned from, to;
        unsigned range_line;
    } cases[] = {
        {"after a tab", 1, 9, 1, 2, 0},
        {"whole line", 1, -1, 0, 6, 0},
        {"past a two-byte character", 2, 16, 14, 16, 1},
        {"the constant", 2, 11, 10, 13, 1},
        {"whole line without its carriage return", 2, -1, 0, 18, 1},
        {"past a four-byte character", 3, 18, 15, 16, 2},
        {"the name after it", 3, 20, 17, 18, 2},
        {"a dotted operator", 3, 21, 18, 22, 2},
        {"past the line's end", 4, 40, 4, 4, 3},
        {"no line at all: the first", 0, 5, 0, 6, 0},
        {"past the last line", 9, 3, 0, 0, 8},
    };
    for (const Case &c : cases) {
        TextRange r = finding_range(text, starts, c.line, c.col);
        EXPECT_EQ(r.start.line, c.range_line) << c.what;
        EXPECT_EQ(r.end.line, c.range_line) << c.what;
        EXPECT_EQ(r.start.character, c.from) << c.what;
        EXPECT_EQ(r.end.character, c.to) << c.what;
    }
    EXPECT_EQ(std::string(line_text(text, starts, 1)), "      A = '\xC3\xA9' // B");
    // The literal is split because the hex escape would otherwise take in the b. One unit for a
    // and two for the pair make 3, which is byte 1 + 4 = 5.
    EXPECT_EQ(byte_offset("a\xF0\x9F\x98\x80" "b", 3), 5u);
    EXPECT_EQ(byte_offset("a\xF0\x9F\x98\x80" "b", 2), 5u);  // inside the pair: the whole character
    EXPECT_EQ(byte_offset("ab", 10), 2u);
}

TEST(Positions, Uris) {
    // An empty path means the URI is refused: another host, another scheme, an encoded NUL or no
    // path. A cut-off escape such as %2 is kept as text.
    struct Case {
        const char *uri, *path;
    } cases[] = {
        {"file:///home/a/main.f", "/home/a/main.f"},
        {"file:///home/my%20prog/%C3%A9.f", "/home/my prog/\xC3\xA9.f"},
        {"file://localhost/x.f", "/x.f"},
        {"file://elsewhere/x.f", ""},
        {"untitled:Untitled-1", ""},
        {"file:///a%00b.f", ""},
        {"file:///a%2", "/a%2"},
        {"file://", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(path_of_uri(c.uri), c.path) << c.uri;
    EXPECT_EQ(normal_path("/a//b/./c/../d.f"), "/a/b/d.f");
    EXPECT_EQ(normal_path("/../.."), "/");
}

}  // namespace
