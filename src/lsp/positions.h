// Places in a text as the protocol counts them: lines from 0 and columns
// in UTF-16 code units, from the checker's lines from 1 and its columns of
// bytes with tabs expanded to every eighth.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextPosition {
    unsigned line;
    unsigned character;
};
struct TextRange {
    TextPosition start, end;
};

// Where each line of the text begins; a line ends at a line feed, and a
// carriage return before it is not part of the line.
std::vector<size_t> line_starts(std::string_view text);
// The line's text, numbered from 0, without its line end; empty past the
// last line.
std::string_view line_text(std::string_view text, const std::vector<size_t> &starts, unsigned line);

// The UTF-16 code units that the bytes take: one per character, two for
// one beyond U+FFFF, one for each byte that begins no character.
unsigned utf16_length(std::string_view bytes);
// The byte offset in the line of a position in UTF-16 code units; the
// line's length for a position past its end.
size_t byte_offset(std::string_view line, unsigned character);

// The range of a finding at the line (from 1; 0 for the file as a whole)
// and the checker's column (-1 for the whole line): the token at the
// column, a name or a number, or the single character there.
TextRange finding_range(std::string_view text, const std::vector<size_t> &starts, unsigned line, int col);

// The path a file: URI names, percent-decoded; empty for another scheme or
// a URI with a host other than localhost.
std::string path_of_uri(const std::string &uri);
