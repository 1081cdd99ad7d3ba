// Diagnostics about the checked source: counted per file, printed on the
// report stream right after the listing of the line they concern.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include "context/catalogue.h"

// Column values with a special meaning in a message request.
constexpr uint16_t col_whole_statement = 999;
constexpr uint16_t col_current_statement = 0;

// The other side of a finding across files or modules.
struct RelatedPlace {
    const char *file;
    unsigned line;
    const char *module;
};

// One finding, made once and handed to the renderer of the run's format.
struct Finding {
    const CatalogueRow *row;
    const char *file;          // never null; an unnamed file is ""
    unsigned line;
    int col;                   // -1: none, the finding is about the whole line
    const char *module;        // null while no module is known
    std::string text;          // the row's text with its details
    // The classic report names the file only inside an INCLUDE file.
    bool in_include;
    static constexpr unsigned max_related = 2;
    RelatedPlace related[max_related];
    unsigned related_count;
};

// Renders the finding in the run's format, at the current place of the
// report: after the listing up to its line.
void emit_finding(const Finding &f);

// A message about the checked source at the line and column (or one of the
// special columns above), counted by its severity. Each detail fills the
// next "%s" of the row's text.
void report_message(MessageId id, uint16_t line, uint16_t col, std::initializer_list<const char *> details = {});
// The same at the reader's current character.
void report_message_here(MessageId id, std::initializer_list<const char *> details = {});
// An INCLUDE file that cannot be opened, reported on standard error by the
// reader: in one-line mode it is also printed on the report stream, at the
// INCLUDE line of the including file, and counted as a finding of the run.
void report_include_open_failure(const char *name);
// Prints a source line as read, every byte of its length.
void print_listing_line(FILE *stream, const char *text, uint16_t length, uint16_t number);

// Begins a one-line warning of the end-of-module or end-of-run reports,
// "FILE:LINE: warning: ", for the caller to finish with end_finding_line,
// which adds the row's code. A missing file name prints as an empty one;
// with none at all, the line begins with the program's name.
void print_finding_location(MessageId id, const char *file, unsigned line);
void print_unplaced_finding(MessageId id);
void end_finding_line();

// Prints a problem with files or switches on standard error. The report
// stream is flushed first so that the two read in order when they are sent
// to one place.
void print_stderr(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A read error on an input file: said on standard error and counted for
// the status switch; the file is then taken as ended.
void report_read_error(const char *name, int err);

// Prints the formatted text on standard error and ends the run with status 1.
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
