// The fixed-form source reader: delivers the source one character at a time
// with one character of lookahead, joining continuation lines, dropping
// comments and marking statement ends; keeps two lines for the listing.
#pragma once
#include <cstdint>
#include <cstdio>
#include "context/settings.h"
#include "limits.h"
#include "preprocess/preprocessor.h"

constexpr int16_t eos_mark = 127;   // same value as tok_eos
constexpr int16_t eof_mark = -1;    // same value as tok_eof
// A DEL byte of a line, moved out of the way of the end-of-statement mark,
// and a NUL byte, moved out of the way of the end of the line: both stand
// 256 above their byte.
constexpr int16_t del_char = eos_mark + 256;
constexpr int16_t nul_char = 256;

// The source byte a character value stands for, for the traces.
inline int source_byte(int c) { return c >= nul_char ? c - 256 : c; }

constexpr unsigned line_buf_size = max_line_length + 2;

struct Reader {
    int16_t curr_char, next_char;
    uint16_t curr_col, next_col;
    uint16_t curr_line, next_line;
    int16_t next_index;
    char *line_buf, *prev_buf;
    uint16_t prev_line_no;
    bool curr_listed, prev_listed;
    bool curr_is_comment, prev_was_comment;
    uint16_t code_line_count;
    uint16_t statement_line;
    bool initialflag;
    bool in_string;
    bool eof_pending;
    uint16_t tab_count;
    // line_buf[0, plain_end) holds no tab, '!', DEL or NUL, lies within the
    // columns delivered and has no '0' in column 6, so that a step onto any
    // of these bytes needs none of the reader's rules; 0 at the end of input.
    int16_t plain_end;
    // The lengths of the lines in line_buf and prev_buf, which may hold NUL
    // bytes of their own.
    uint16_t line_length, prev_length;
    // The text is the preprocessor's output: its line markers are followed.
    bool markers;
    // A marker naming another file has ended the text of the file before it.
    bool marker_pending;
    // Lines cpp blanked (directives, branches not taken) are passed over
    // as comment lines, but the line after them is taken as following the
    // line before them, which carried_comment tells.
    bool carrying;
    bool carried_comment;
    LineMarker pending_marker;
};
extern Reader reader;

// Starts the reader on run.input_file; with markers, the stream is
// preprocessed text whose line markers give the file and line of each line.
void start_source(bool markers = false);
// The first line read is numbered first_line.
void reset_reader(uint16_t first_line = 1);
void finish_source();
int list_up_to(uint16_t line);
// Gives the message routines the reader's position and listing, once at
// start-up.
void connect_reader_to_messages();
// Reads one line of the stream into the buffer, followed by a NUL, and
// returns its length; -1 when there is no line left. The stream is read in
// large blocks, one block per include level, so once begun it must be read
// only through this function; start_line_input forgets what the level's
// block held, for a new stream of the reader's.
int read_line(char *buffer, int size, FILE *stream);
void start_line_input(FILE *stream);
// The line tests, on a line of the given length followed by a NUL.
int is_comment_line(const char *text, int length);
int continuation_index(const char *text, int length);
int beyond_column_72(const char *text, int length);

// The plain_end of a line just read into line_buf.
int16_t plain_prefix_end(const char *text);

// Moves one character on. Most steps stay inside a line with nothing to
// test but the next byte, and are done here; the rest go to advance_slow.
void advance_slow();
inline void advance() {
    Reader &r = reader;
    // A step onto a byte of the plain prefix. The prefix has no tab, so the
    // lookahead stands in column next_index + 1 and is no tab either.
    if (r.next_index + 1 < r.plain_end) {
        if (r.curr_char == eos_mark) r.initialflag = true;
        r.curr_char = r.next_char;
        r.curr_col = r.next_col;
        r.curr_line = r.next_line;
        r.next_col++;
        r.next_index++;
        r.next_char = static_cast<unsigned char>(r.line_buf[r.next_index]);
        return;
    }
    advance_slow();
}

// The same as advancing while the current character is white space: runs
// of blanks inside a line are passed over at once.
void skip_white_space();

// Takes n steps at once onto bytes of the plain prefix (the caller has
// checked that next_index + n < plain_end), as n calls of advance would.
inline void advance_in_prefix(int n) {
    Reader &r = reader;
    if (r.curr_char == eos_mark) r.initialflag = true;
    r.curr_char = n == 1 ? r.next_char : static_cast<unsigned char>(r.line_buf[r.next_index + n - 1]);
    r.curr_col = static_cast<uint16_t>(r.next_col + n - 1);
    r.curr_line = r.next_line;
    r.next_index = static_cast<int16_t>(r.next_index + n);
    r.next_col = static_cast<uint16_t>(r.next_col + n);
    r.next_char = static_cast<unsigned char>(r.line_buf[r.next_index]);
}
