// Header parsing for the protocol's messages, lenient where it costs nothing
// (a line feed alone ends a line, names in any case) and strict about the
// length.
#include "lsp/framing.h"
#include <cctype>

namespace {

constexpr std::string_view length_name = "content-length";
// A header longer than this is no header.
constexpr size_t max_header = 8192;

bool same_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The offset of the next "Content-Length" (in any case) at or after from.
size_t find_length_name(std::string_view input, size_t from) {
    for (size_t i = from; i + length_name.size() <= input.size(); i++)
        if (same_nocase(input.substr(i, length_name.size()), length_name)) return i;
    return input.size();
}

Frame malformed_at(std::string_view input, size_t from) {
    return {FrameStatus::malformed, find_length_name(input, from), {}};
}

bool is_name_byte(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

}  // namespace

Frame take_frame(std::string_view input, size_t max_body) {
    // The header's lines, up to the empty one.
    size_t pos = 0, line_start = 0;
    bool have_length = false;
    size_t length = 0;
    for (;;) {
        size_t eol = input.find('\n', pos);
        if (eol == std::string_view::npos) {
            if (input.size() > max_header) return malformed_at(input, 1);
            return {FrameStatus::incomplete, 0, {}};
        }
        if (eol > max_header) return malformed_at(input, 1);
        std::string_view line = input.substr(pos, eol - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool first_line = pos == 0;
        line_start = pos;
        pos = eol + 1;
        if (line.empty()) {
            // Line ends before any header are what a previous message's
            // wrong length left over.
            if (first_line) {
                size_t next = input.find_first_not_of("\r\n");
                return {FrameStatus::malformed, next == std::string_view::npos ? input.size() : next, {}};
            }
            break;
        }
        size_t colon = line.find(':');
        std::string_view name = line.substr(0, colon == std::string_view::npos ? 0 : colon);
        bool well_formed = !name.empty();
        for (unsigned char c : name) well_formed = well_formed && is_name_byte(c);
        if (!well_formed) return malformed_at(input, 1);
        if (!same_nocase(name, length_name)) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        // A bad value may hold the start of the next message, a header cut
        // short and the next one run into it.
        if (value.empty() || value.size() > 12) return malformed_at(input, line_start + 1);
        length = 0;
        for (unsigned char c : value) {
            if (!std::isdigit(c)) return malformed_at(input, line_start + 1);
            length = length * 10 + (c - '0');
        }
        have_length = true;
    }
    if (!have_length || length > max_body) return malformed_at(input, 1);
    if (input.size() - pos < length) return {FrameStatus::incomplete, 0, {}};
    return {FrameStatus::message, pos + length, input.substr(pos, length)};
}

size_t resync_offset(std::string_view input) {
    // Past the whole header, however many lines it has: its body is what
    // never came, and the next message's header is likely inside it.
    for (size_t eol = input.find('\n'); eol != std::string_view::npos; eol = input.find('\n', eol + 1)) {
        size_t next = eol + 1;
        if (next < input.size() && input[next] == '\r') next++;
        if (next < input.size() && input[next] == '\n') return find_length_name(input, next + 1);
    }
    return find_length_name(input, 1);
}

std::string frame_message(std::string_view body) {
    std::string out = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    out += body;
    return out;
}
