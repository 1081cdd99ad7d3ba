// The fixed-form source reader: delivers the source one character at a time
// with one character of lookahead, joining continuation lines, dropping
// comments and marking statement ends; keeps two lines for the listing.
#pragma once
#include <cstdint>
#include <cstdio>
#include "driver/settings.h"
#include "limits.h"

constexpr int16_t eos_mark = 127;   // same value as tok_eos
constexpr int16_t eof_mark = -1;    // same value as tok_eof
// A DEL byte of a line, moved out of the way of the end-of-statement mark.
constexpr int16_t del_char = eos_mark + 256;

// The source byte a character value stands for, for the traces.
inline int source_byte(int c) { return c == del_char ? eos_mark : c; }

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
};
extern Reader reader;

void start_source();
void reset_reader();
void finish_source();
int list_up_to(uint16_t line);
// Reads one line of the stream into the buffer. The stream is read in large
// blocks, one block per include level, so once begun it must be read only
// through this function; start_line_input forgets what the level's block
// held, for a new stream of the reader's.
char *read_line(char *buffer, int size, FILE *stream);
void start_line_input(FILE *stream);
int is_comment_line(const char *text);
int continuation_index(const char *text);
int beyond_column_72(const char *text);

// Bytes that can follow the lookahead within a line without any of the
// reader's rules applying: not the end of the text, not '!', not DEL.
inline bool plain_byte(unsigned char b) { return b != 0 && b != '!' && b != eos_mark; }

// Moves one character on. Most steps stay inside a line with nothing to
// test but the next byte, and are done here; the rest go to advance_slow.
void advance_slow();
inline void advance() {
    Reader &r = reader;
    const int c = r.next_char;
    // The step moves the lookahead to column next_col + 1: it must be a
    // column the reader delivers, and not column 6 with its '0' rule.
    if (c != eof_mark && c != '\t' && r.next_col < settings.columns && r.next_col != 5) {
        const unsigned char b = static_cast<unsigned char>(r.line_buf[r.next_index + 1]);
        if (plain_byte(b)) {
            if (r.curr_char == eos_mark) r.initialflag = true;
            r.curr_char = static_cast<int16_t>(c);
            r.curr_col = r.next_col;
            r.curr_line = r.next_line;
            r.next_col++;
            r.next_index++;
            r.next_char = b;
            return;
        }
    }
    advance_slow();
}

// The same as advancing while the current character is white space: runs
// of blanks inside a line are passed over at once.
void skip_white_space();

// Whether the lookahead is the byte of line_buf at next_index as it stands
// (not an end-of-statement mark, a line break, the blank of a '0' in column
// 6 or a moved DEL), in column 6 or later: then the bytes after it can be
// read ahead in line_buf.
inline bool lookahead_in_line() {
    const Reader &r = reader;
    return r.next_col >= 6 && r.next_index >= 0 &&
           r.next_char == static_cast<unsigned char>(r.line_buf[r.next_index]);
}

// Takes n steps at once, each a plain one inside the line: the caller has
// found lookahead_in_line, a lookahead that is no tab, and n plain bytes
// after it in columns the reader delivers (next_col + n <= columns).
inline void advance_plain_steps(int n) {
    Reader &r = reader;
    if (r.curr_char == eos_mark) r.initialflag = true;
    r.curr_char = static_cast<unsigned char>(r.line_buf[r.next_index + n - 1]);
    r.curr_col = static_cast<uint16_t>(r.next_col + n - 1);
    r.curr_line = r.next_line;
    r.next_index = static_cast<int16_t>(r.next_index + n);
    r.next_col = static_cast<uint16_t>(r.next_col + n);
    r.next_char = static_cast<unsigned char>(r.line_buf[r.next_index]);
}
