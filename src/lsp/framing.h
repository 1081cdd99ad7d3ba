// The protocol's framing: each message is a header of "Name: value" lines,
// one of them Content-Length, an empty line, and that many bytes of JSON.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

enum class FrameStatus : unsigned char {
    incomplete,  // more input is needed
    message,     // a whole message: body and consumed are set
    malformed,   // bytes that make no message: consumed says how many to drop
};

struct Frame {
    FrameStatus status;
    size_t consumed;
    std::string_view body;
};

// The first frame of the input. A malformed header is dropped up to the
// next "Content-Length" of the input, where the next message is likely to
// begin, so that one broken message does not take the next with it.
Frame take_frame(std::string_view input, size_t max_body);

// Where reading resumes when a message that never completes is given up:
// at the next "Content-Length" after its header, or after its first byte
// when the header itself never ended; else at the input's end.
size_t resync_offset(std::string_view input);

// The framed message, ready to write.
std::string frame_message(std::string_view body);
