// Converting the checker's places into the protocol's.
#include "lsp/positions.h"
#include <cctype>

namespace {

bool is_token_byte(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$'; }

// The length of the UTF-8 character whose first byte is c, at most the
// bytes left.
size_t character_bytes(unsigned char c, size_t left) {
    size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return n < left ? n : left;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The end of the token that begins at the offset: a name or number, an
// operator of letters between dots (.EQ.), a doubled * or /, a character
// constant up to its closing quote or the line's end, else one character.
size_t token_end(std::string_view l, size_t begin) {
    size_t end = begin;
    if (end >= l.size()) return end;
    unsigned char c = static_cast<unsigned char>(l[end]);
    if (is_token_byte(c)) {
        while (end < l.size() && is_token_byte(static_cast<unsigned char>(l[end]))) end++;
        return end;
    }
    if (c == '.') {
        size_t letters = end + 1;
        while (letters < l.size() && std::isalpha(static_cast<unsigned char>(l[letters]))) letters++;
        if (letters > end + 1 && letters < l.size() && l[letters] == '.') return letters + 1;
    }
    if ((c == '*' || c == '/') && end + 1 < l.size() && l[end + 1] == l[end]) return end + 2;
    if (c == '\'' || c == '"') {
        size_t close = l.find(static_cast<char>(c), end + 1);
        return close == std::string_view::npos ? l.size() : close + 1;
    }
    return end + character_bytes(c, l.size() - end);
}

// The byte offset of the checker's column in the line.
size_t column_offset(std::string_view line, int col) {
    int at = 1;
    size_t i = 0;
    for (; i < line.size() && at < col; i++) at = line[i] == '\t' ? (at - 1) / 8 * 8 + 9 : at + 1;
    return i;
}

}  // namespace

std::vector<size_t> line_starts(std::string_view text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == '\n') starts.push_back(i + 1);
    return starts;
}

std::string_view line_text(std::string_view text, const std::vector<size_t> &starts, unsigned line) {
    if (line >= starts.size()) return {};
    size_t begin = starts[line];
    size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
    if (end > begin && text[end - 1] == '\r') end--;
    return text.substr(begin, end - begin);
}

unsigned utf16_length(std::string_view bytes) {
    unsigned units = 0;
    for (unsigned char c : bytes) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

size_t byte_offset(std::string_view line, unsigned character) {
    size_t i = 0;
    unsigned units = 0;
    while (i < line.size() && units < character) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        size_t n = character_bytes(c, line.size() - i);
        // A character that the position splits is taken as a whole.
        units += c >= 0xF0 ? 2 : 1;
        i += n;
    }
    return i;
}

TextRange finding_range(std::string_view text, const std::vector<size_t> &starts, unsigned line, int col) {
    unsigned at = line > 0 ? line - 1 : 0;
    std::string_view l = line_text(text, starts, at);
    if (line == 0 || col < 0) return {{at, 0}, {at, utf16_length(l)}};
    size_t begin = column_offset(l, col);
    size_t end = token_end(l, begin);
    return {{at, utf16_length(l.substr(0, begin))}, {at, utf16_length(l.substr(0, end))}};
}

std::string path_of_uri(const std::string &uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0) return {};
    std::string_view rest = std::string_view(uri).substr(scheme.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return {};
    rest = rest.substr(slash);
    std::string path;
    for (size_t i = 0; i < rest.size(); i++) {
        if (rest[i] == '?' || rest[i] == '#') break;
        int hi = rest[i] == '%' && i + 2 < rest.size() ? hex_value(rest[i + 1]) : -1;
        int lo = hi >= 0 ? hex_value(rest[i + 2]) : -1;
        if (lo >= 0) {
            path += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // A NUL cannot be part of a file's name.
    if (path.find('\0') != std::string::npos) return {};
    return path;
}
