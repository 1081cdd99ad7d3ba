// Fixed-form source reader: layout rules, continuation lines, the listing.
#include "lexer/reader.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "context/suppressions.h"
#include "lexer/include_files.h"
#include "preprocess/preprocessor.h"
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

Reader reader;

namespace {

// The line buffers have room for a word read from any byte of a line, so
// that runs of blanks can be passed eight bytes at a time.
constexpr unsigned word_read_room = 8;
char buffer_a[line_buf_size + word_read_room];
char buffer_b[line_buf_size + word_read_room];

// The blanks at p, at most cap of them; p lies in a line buffer, and
// p + cap no further than the end of its line.
int count_blanks(const char *p, int cap) {
    constexpr uint64_t blanks = 0x2020202020202020u;
    int n = 0;
    while (n < cap) {
        uint64_t w;
        std::memcpy(&w, p + n, sizeof w);
        w ^= blanks;
        if (w != 0) {
            // The first byte that is no blank: the lowest in memory.
            if constexpr (std::endian::native == std::endian::little)
                n += std::countr_zero(w) / 8;
            else
                n += std::countl_zero(w) / 8;
            break;
        }
        n += 8;
    }
    return n < cap ? n : cap;
}

constexpr int ctrl_z = 0x1A;

bool is_white(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

uint16_t next_tab_stop(uint16_t col) { return static_cast<uint16_t>(((col - 1) / 8) * 8 + 9); }

// A byte of the line as a character value; 0 at its end, where the NUL
// after it stands. DEL would read as the end-of-statement mark and a NUL of
// the line as its end, so they are moved out of the way; the scanner
// reports them as illegal like any other byte outside the character set.
int16_t char_at(const char *text, int index, int length) {
    int c = static_cast<unsigned char>(text[index]);
    // One test for the rare bytes: NUL and those from DEL up.
    if (static_cast<unsigned>(c - 1) >= static_cast<unsigned>(eos_mark - 1)) {
        if (c == 0 && index < length) c = nul_char;
        else if (c == eos_mark) c = del_char;
    }
    return static_cast<int16_t>(c);
}

// A '!' ends the line outside a character constant and on its closing quote.
bool quote_test() { return (reader.curr_char == '\'') == reader.in_string; }

}  // namespace

namespace {

// Lines are found in blocks of the file, one block per include level, each
// kept from its level's first use to the end of the run.
constexpr size_t line_block_size = 64 * 1024;

struct LineInput {
    FILE *stream;      // the stream the block holds text of; null once it has ended
    char *block;
    size_t pos, end;   // the unread text is block[pos, end)
    // Where the block's first MS-DOS end-of-file mark stands, end if it has
    // none: one search per block instead of one per line.
    size_t ctrl_z_pos;
};

LineInput line_inputs[include_depth_max + 1];

LineInput &line_input_for(FILE *stream) {
    LineInput &in = line_inputs[include_depth];
    if (in.stream != stream) {
        in.stream = stream;
        in.pos = in.end = 0;
    }
    return in;
}

// Reads the next block; false at the end of the stream or a read error.
bool refill(LineInput &in) {
    if (in.block == nullptr) {
        in.block = static_cast<char *>(std::malloc(line_block_size));
        if (in.block == nullptr) fatal("Out of memory\n");
    }
    in.pos = 0;
    errno = 0;
    in.end = std::fread(in.block, 1, line_block_size, in.stream);
    // A read error ends the input like its end, but is said: the rest of
    // the file was not checked.
    if (in.end == 0 && std::ferror(in.stream)) report_read_error(current_file_name, errno);
    const void *mark = std::memchr(in.block, ctrl_z, in.end);
    in.ctrl_z_pos = mark != nullptr ? static_cast<size_t>(static_cast<const char *>(mark) - in.block) : in.end;
    return in.end > 0;
}

// The stream has ended: later reads of it find its end again.
int no_line(LineInput &in, char *buffer) {
    in.stream = nullptr;
    in.pos = in.end = 0;
    buffer[0] = '\0';
    return -1;
}

}  // namespace

void start_line_input(FILE *stream) {
    LineInput &in = line_inputs[include_depth];
    in.stream = stream;
    in.pos = in.end = 0;
}

int read_line(char *buffer, int size, FILE *stream) {
    LineInput &in = line_input_for(stream);
    size_t count = 0;
    const size_t room = static_cast<size_t>(size - 1);
    bool cut = false;   // characters past the buffer's room were dropped
    // Each character of the line met is kept or cut, so count > 0 || cut
    // tells whether the line has begun.
    for (;;) {
        if (in.pos == in.end && !refill(in)) {
            // A last line without a line feed is read like any other.
            if (count == 0 && !cut) return no_line(in, buffer);
            break;
        }
        const char *text = in.block + in.pos;
        const size_t available = in.end - in.pos;
        const char *line_feed = static_cast<const char *>(std::memchr(text, '\n', available));
        size_t n = line_feed != nullptr ? static_cast<size_t>(line_feed - text) : available;
        // Lines before it have been read, so the first mark lies at or
        // after pos. An MS-DOS end-of-file mark ends the text: what stands
        // before it on its line is the last line, and the rest of the file
        // is not read.
        const bool end_mark = in.ctrl_z_pos < in.pos + n;
        if (end_mark) [[unlikely]]
            n = in.ctrl_z_pos - in.pos;
        const size_t take = n < room - count ? n : room - count;
        std::memcpy(buffer + count, text, take);
        count += take;
        if (take < n) cut = true;
        in.pos += n;
        if (end_mark) [[unlikely]] {
            while (refill(in)) {
            }
            if (count == 0 && !cut) return no_line(in, buffer);
            break;
        }
        if (line_feed != nullptr) {
            in.pos++;
            break;
        }
    }
    // A carriage return before the line feed belongs to the terminator.
    if (!cut && count > 0 && buffer[count - 1] == '\r') count--;
    buffer[count] = '\0';
    return static_cast<int>(count);
}

static bool plain_label_field(const char *text) {
    for (int i = 0; i < 5; i++)
        if (text[i] == '\t' || text[i] == '\0') return false;
    return true;
}

int16_t plain_prefix_end(const char *text) {
    static const char stops[] = {'\t', '!', static_cast<char>(eos_mark), '\0'};
    size_t end = std::strcspn(text, stops);
    if (end > static_cast<size_t>(settings.columns)) end = static_cast<size_t>(settings.columns);
    if (end > 5 && text[5] == '0') end = 5;
    return static_cast<int16_t>(end);
}

static bool comment_mark(const char *text) {
    int first = static_cast<unsigned char>(text[0]);
    return first == 'C' || first == 'c' || first == '*';
}
static int comment_line_from(const char *text, int length, int i);

int is_comment_line(const char *text, int length) {
    if (comment_mark(text)) return 1;
    int i = 0;
    while (text[i] == ' ') i++;
    return comment_line_from(text, length, i);
}

// is_comment_line for a line in one of the reader's buffers, where the
// NUL after the line stops the run of blanks.
static int is_comment_line_in_buffer(const char *text, int length) {
    if (comment_mark(text)) return 1;
    return comment_line_from(text, length, count_blanks(text, static_cast<int>(max_line_length)));
}

// The rest of the test, from the first byte i that is no blank. Most lines
// begin with blanks only; their columns need no tab rule. The NUL after the
// line, or one of the line, ends the white space.
static int comment_line_from(const char *text, int length, int i) {
    uint16_t col = static_cast<uint16_t>(i + 1);
    while (is_white(static_cast<unsigned char>(text[i]))) {
        col = text[i] == '\t' ? next_tab_stop(col) : static_cast<uint16_t>(col + 1);
        i++;
    }
    // Characters past the column limit are ignored, so a line that is blank
    // up to it (a card with only a sequence number) is a blank line too.
    if (i >= length || col > settings.columns) return 1;
    if (text[i] != '!') return 0;
    if (settings.f77) {
        report_message(MessageId::nonstandard_inline_comment, reader.next_line, col);
    }
    return 1;
}

static int continuation_index_from(const char *text, int length, bool plain);

int continuation_index(const char *text, int length) {
    return continuation_index_from(text, length, plain_label_field(text));
}

// plain_label_field for a line in one of the reader's buffers: the five
// bytes are tested at once for a zero byte and for a tab.
static bool plain_label_field_in_buffer(const char *text) {
    constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    constexpr uint64_t tabs = ones * '\t';
    uint64_t w;
    std::memcpy(&w, text, sizeof w);
    // The three bytes past the field are made ones, which are neither.
    constexpr uint64_t field = std::endian::native == std::endian::little ? 0xFFFFFFFFFFu : 0xFFFFFFFFFF000000u;
    w = (w & field) | (ones & ~field);
    const auto has_zero_byte = [](uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    return !has_zero_byte(w) && !has_zero_byte(w ^ tabs);
}

static int continuation_index_in_buffer(const char *text, int length) {
    return continuation_index_from(text, length, plain_label_field_in_buffer(text));
}

static int continuation_index_from(const char *text, int length, bool plain) {
    uint16_t col = 1;
    int i = 0;
    // Without a tab or a zero byte (the end of the line or a NUL of it) in
    // columns 1 to 5, column 6 is the sixth character.
    if (plain) {
        col = 6;
        i = 5;
    }
    while (col < 6 && i < length) {
        col = text[i] == '\t' ? next_tab_stop(col) : static_cast<uint16_t>(col + 1);
        i++;
    }
    // The NUL after the line is no mark; a NUL of the line is.
    int c = static_cast<unsigned char>(text[i]);
    if (col == 6 && (c != '\0' || i < length) && !is_white(c) && c != '0') return i;
    return 0;
}

int beyond_column_72(const char *text, int length) {
    unsigned col = 1;
    for (int i = 0; i < length; i++) {
        int c = static_cast<unsigned char>(text[i]);
        if (col > 72 && !is_white(c)) return 1;
        col = c == '\t' ? next_tab_stop(static_cast<uint16_t>(col)) : col + 1;
    }
    return 0;
}

int list_up_to(uint16_t n) {
    Reader &r = reader;
    if (!r.prev_listed && (n == r.prev_line_no || (n > r.prev_line_no && settings.list))) {
        print_listing_line(run.list_file, r.prev_buf, r.prev_length, r.prev_line_no);
        r.prev_listed = true;
    }
    if (r.next_line <= n && !r.curr_listed) {
        print_listing_line(run.list_file, r.line_buf, r.line_length, r.next_line);
        r.curr_listed = true;
    }
    return settings.list || (r.prev_listed && n == r.prev_line_no) || (r.curr_listed && n == r.next_line);
}

namespace {

uint16_t current_line() { return reader.curr_line; }
uint16_t current_col() { return reader.curr_col; }
uint16_t statement_line() { return reader.statement_line; }

}  // namespace

void connect_reader_to_messages() { source_hooks = SourceHooks{list_up_to, current_line, current_col, statement_line}; }

namespace {

// The next line of the text into line_buf, past the line markers of
// preprocessed text; its length, -1 at the end of the text. A marker that
// names another file ends the text read so far as the end of an INCLUDE
// file does, so that the last statement before it is finished in its own
// file; the reader goes on with the next file's lines after it.
int read_source_line() {
    Reader &r = reader;
    int length = read_line(r.line_buf, max_line_length + 1, run.input_file);
    while (r.markers && include_depth == 0 && length > 0 && r.line_buf[0] == '#') {
        LineMarker m;
        if (!parse_line_marker(r.line_buf, length, &m)) break;
        if (!m.builtin && m.file != current_file_name) {
            if (settings.list) list_up_to(r.prev_line_no);
            r.pending_marker = m;
            r.marker_pending = true;
            return -1;
        }
        if (!m.builtin) r.next_line = static_cast<uint16_t>(m.line < UINT16_MAX ? m.line - 1 : UINT16_MAX - 1);
        length = read_line(r.line_buf, max_line_length + 1, run.input_file);
        r.next_line++;
    }
    return length;
}

// A line of cpp's output that is blank where the file's line is not.
bool blanked_by_cpp() {
    Reader &r = reader;
    if (include_depth != 0) return false;
    for (uint16_t i = 0; i < r.line_length; i++)
        if (!is_white(static_cast<unsigned char>(r.line_buf[i]))) return false;
    return !blank_in_source(current_file_name, r.next_line);
}

// The file a line marker names is read from the marker's line on; a
// #include'd file is announced and left as an INCLUDE file is.
void follow_pending_marker() {
    Reader &r = reader;
    const LineMarker m = r.pending_marker;
    r.marker_pending = false;
    current_file_name = m.file;
    marked_include = m.file != run.top_file_name;
    if (m.entering && (settings.verbose || settings.list) && !machine_messages())
        std::fprintf(run.list_file, "\nIncluding file %s:", m.file);
    if (m.returning && settings.list) std::fprintf(run.list_file, "\nResuming file %s:", m.file);
    reset_reader(static_cast<uint16_t>(m.line < UINT16_MAX ? m.line : UINT16_MAX));
}

}  // namespace

void advance_slow() {
    Reader &r = reader;
    bool skip_blanks = false;
    for (;;) {
        if (r.next_char == eof_mark) {
            if (r.curr_char != eos_mark && r.curr_char != eof_mark) {
                r.curr_char = eos_mark;
                return;
            }
            if (r.eof_pending) {
                r.eof_pending = false;
                return;
            }
            if (r.marker_pending) {
                follow_pending_marker();
                return;
            }
            if (pop_include_file()) return;
            r.curr_char = eof_mark;
            return;
        }
        if (r.curr_char == eos_mark) r.initialflag = true;
        if (!skip_blanks) {
            r.curr_char = r.next_char;
            r.curr_col = r.next_col;
            r.curr_line = r.next_line;
        }
        if (r.next_char == '\t') {
            r.next_col = next_tab_stop(r.next_col);
            if (!r.in_string) r.tab_count++;
        } else {
            r.next_col++;
        }
        r.next_index++;
        r.next_char = char_at(r.line_buf, r.next_index, r.line_length);

        // Test whether the line is finished; a finished line may be followed
        // by continuation lines that are themselves finished at once.
        while (r.next_col > settings.columns || r.next_char == 0 || (r.next_char == '!' && quote_test())) {
            for (;;) {
                if (settings.list) list_up_to(r.prev_line_no);
                if (settings.f77) {
                    if (!r.prev_was_comment && beyond_column_72(r.prev_buf, r.prev_length)) {
                        report_message(MessageId::nonstandard_past_column_72, r.prev_line_no, 73);
                    }
                    if (!r.curr_is_comment && r.next_char == '!' && quote_test()) {
                        report_message(MessageId::nonstandard_inline_comment, r.next_line, r.next_col);
                    }
                }
                if (settings.list || !r.curr_is_comment) {
                    std::swap(r.line_buf, r.prev_buf);
                    std::swap(r.line_length, r.prev_length);
                    if (!r.curr_is_comment) r.statement_line = r.curr_line;
                    r.prev_line_no = r.next_line;
                    r.prev_listed = r.curr_listed;
                }
                r.next_line++;
                r.curr_listed = false;
                const int length = read_source_line();
                if (length < 0) {
                    r.line_length = 0;
                    r.plain_end = 0;
                    r.next_char = eof_mark;
                    r.curr_listed = true;
                    return;
                }
                r.line_length = static_cast<uint16_t>(length);
                r.prev_was_comment = r.carrying ? r.carried_comment : r.curr_is_comment;
                r.carrying = false;
                r.curr_is_comment = is_comment_line_in_buffer(r.line_buf, r.line_length);
                if (r.curr_is_comment && r.markers && blanked_by_cpp()) {
                    r.carrying = true;
                    r.carried_comment = r.prev_was_comment;
                }
                if (!r.curr_is_comment) break;
                if (has_suppression_marker(r.line_buf, r.line_length))
                    read_suppression_comment(r.line_buf, r.line_length, r.next_line);
            }
            r.code_line_count++;
            r.plain_end = plain_prefix_end(r.line_buf);
            r.next_index = static_cast<int16_t>(continuation_index_in_buffer(r.line_buf, r.line_length));
            if (r.next_index != 0) {
                if (settings.linebreak) {
                    r.next_char = '\n';
                    r.next_col = 6;
                } else {
                    r.next_index++;
                    r.next_char = char_at(r.line_buf, r.next_index, r.line_length);
                    r.next_col = 7;
                    skip_blanks = true;
                }
                if (r.code_line_count == 1)
                    report_message(MessageId::continuation_in_first_statement, r.next_line, 6);
                if (r.prev_was_comment)
                    report_message(MessageId::continuation_after_comment, r.next_line, 6);
            } else {
                r.next_char = eos_mark;
                r.next_col = 0;
                r.next_index = -1;
                if (suppression_state.waiting != 0) begin_statement_for_suppressions(r.next_line);
            }
        }
        if (r.next_col == 6 && r.next_char == '0') r.next_char = ' ';
        if (skip_blanks && is_white(r.next_char)) continue;
        return;
    }
}

void skip_white_space() {
    Reader &r = reader;
    while (is_white(r.curr_char)) {
        // Steps from a blank lookahead onto the bytes of the plain prefix,
        // for as long as each leaves a blank as the current character.
        if (r.next_char == ' ' && r.next_index + 1 < r.plain_end) {
            const int n = 1 + count_blanks(r.line_buf + r.next_index + 1, r.plain_end - r.next_index - 2);
            // The step off the run is one more in the prefix unless the
            // run ends with it.
            if (r.next_index + n + 1 < r.plain_end) {
                advance_in_prefix(n + 1);
                continue;
            }
            advance_in_prefix(n);
        }
        advance();
    }
}

void reset_reader(uint16_t first_line) {
    Reader &r = reader;
    r.curr_is_comment = false;
    r.carrying = false;
    r.in_string = false;
    r.code_line_count = 0;
    r.next_index = -1;
    r.curr_char = r.next_char = eos_mark;
    r.next_col = 0;
    r.next_line = static_cast<uint16_t>(first_line - 1);
    r.statement_line = 0;
    r.prev_line_no = 0;
    r.curr_listed = r.prev_listed = true;
    r.eof_pending = true;
    r.line_buf[0] = '\0';
    r.prev_buf[0] = '\0';
    r.line_length = r.prev_length = 0;
    r.plain_end = 0;
    advance();
    advance();
    // An initial first line has put an end-of-statement mark (and a
    // continuation line with line breaks on, its line break) ahead of its
    // first character; a continuation line joined directly has not, and one
    // more step would drop that line's first character.
    if (r.curr_char == eos_mark || r.curr_char == '\n') advance();
}

void start_source(bool markers) {
    reader.tab_count = 0;
    reader.markers = markers;
    reader.marker_pending = false;
    marked_include = false;
    start_include_chain();
    start_line_input(run.input_file);
    reader.line_buf = buffer_a;
    reader.prev_buf = buffer_b;
    reset_reader();
}

void finish_source() {
    if (settings.list) list_up_to(reader.curr_line);
    close_include_files();
    // What is reported after the file names the file itself.
    if (reader.markers) {
        reader.markers = false;
        reader.marker_pending = false;
        current_file_name = run.top_file_name;
        marked_include = false;
    }
}
