// The fixed-form source reader: delivers the source one character at a time
// with one character of lookahead, joining continuation lines, dropping
// comments and marking statement ends; keeps two lines for the listing.
#pragma once
#include <cstdint>
#include <cstdio>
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
void advance();
void finish_source();
int list_up_to(uint16_t line);
char *read_line(char *buffer, int size, FILE *stream);
int is_comment_line(const char *text);
int continuation_index(const char *text);
int beyond_column_72(const char *text);
