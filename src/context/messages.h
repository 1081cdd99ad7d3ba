// Diagnostics about the checked source: counted per file, printed on the
// report stream right after the listing of the line they concern.
#pragma once
#include <cstdint>
#include <cstdio>

// Column values with a special meaning in a message request.
constexpr uint16_t col_whole_statement = 999;
constexpr uint16_t col_current_statement = 0;

void report_error(uint16_t line, uint16_t col, const char *text);
void report_error_here(const char *text);
void report_warning(uint16_t line, uint16_t col, const char *text);
void report_nonstandard(uint16_t line, uint16_t col);
void report_nonportable(uint16_t line, uint16_t col, const char *text);
void append_message(const char *text);
void print_message(uint16_t line, uint16_t col, const char *text, const char *kind);
// An INCLUDE file that cannot be opened, reported on standard error by the
// reader: in one-line mode it is also printed on the report stream, at the
// INCLUDE line of the including file, and counted as a finding of the run.
void report_include_open_failure(const char *name);
// Prints a source line as read, every byte of its length.
void print_listing_line(FILE *stream, const char *text, uint16_t length, uint16_t number);

// Begins a one-line warning of the end-of-module or end-of-run reports,
// "FILE:LINE: warning: ", for the caller to finish. A missing file name
// prints as an empty one.
void print_finding_location(const char *file, unsigned line);

// Prints a problem with files or switches on standard error. The report
// stream is flushed first so that the two read in order when they are sent
// to one place.
void print_stderr(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A read error on an input file: said on standard error and counted for
// the status switch; the file is then taken as ended.
void report_read_error(const char *name, int err);

// Prints the formatted text on standard error and ends the run with status 1.
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
