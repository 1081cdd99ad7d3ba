// Diagnostics about the checked source: counted per file, printed on the
// report stream right after the listing of the line they concern.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>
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
    const char *file;          // "" for an unnamed file; null when the finding has no place at all
    unsigned line;             // 0: none, the finding is about a whole file or the run
    int col;                   // -1: none, the finding is about the whole line
    const char *module;        // null while no module is known
    std::string text;          // the row's text with its details
    // The classic report names the file only inside an INCLUDE file.
    bool in_include;
    std::vector<RelatedPlace> related;
    // The classic report's layout of an end-of-module or end-of-run
    // finding: the heading of its group (printed once, from the group's
    // first finding) and its lines under it.
    std::string classic_heading;
    std::vector<std::string> classic_lines;
    // A finding of an end-of-module name list is, in the classic report,
    // one cell of the list: the name right-aligned in ten columns and its
    // mark, counted as classic_width columns when rows are wrapped. Such a
    // finding has either its cell or its text, as the run's format needs.
    std::string classic_cell;
    uint16_t classic_width;
};

// The renderers of the machine formats, connected by the driver at
// start-up: render takes each finding as it is made, finish ends the
// run's report (a format that writes the whole report at once writes it
// then). Both are null while no renderer is connected.
struct FindingRenderer {
    void (*render)(const Finding &f);
    void (*finish)();
};
extern FindingRenderer finding_renderer;

// Renders the finding in the run's format, at the current place of the
// report: after the listing up to its line.
void emit_finding(const Finding &f);

// A message about the checked source at the line and column (or one of the
// special columns above), counted by its severity. Each detail fills the
// next "%s" of the row's text.
void report_message(MessageId id, uint16_t line, uint16_t col, std::initializer_list<const char *> details = {});
// A message about a whole line of the named file, which the classic report
// names when in_include is set; counted like the others.
void report_message_at(MessageId id, const char *file, bool in_include, unsigned line,
                       std::initializer_list<const char *> details = {});
// A message about an earlier place of the module that is known only later
// (a label found defined or missing further on): in the file given, and in
// the classic report with no caret once the listing has moved past it.
void report_late_message(MessageId id, const char *file, bool in_include, uint16_t line, uint16_t col,
                         std::initializer_list<const char *> details = {});
// The same at the reader's current character.
void report_message_here(MessageId id, std::initializer_list<const char *> details = {});
// An INCLUDE file that cannot be opened, reported on standard error by the
// reader: in one-line mode it is also printed on the report stream, at the
// INCLUDE line of the including file, and counted as a finding of the run.
void report_include_open_failure(const char *name);
// Prints a source line as read, every byte of its length.
void print_listing_line(FILE *stream, const char *text, uint16_t length, uint16_t number);

// A finding of the end-of-module or end-of-run reports at the file and
// line (a null file: no place at all), in the module (or none), its text
// to be filled in by the caller.
Finding report_finding(MessageId id, const char *file, unsigned line, const char *module);
// Renders a report finding in the one-line style, "FILE:LINE: warning:
// TEXT [CODE]" ("lintaro: warning: ..." without a place), or hands it to
// the renderer of a machine format. The classic report of these findings
// is the classic renderer's (renderers/report_findings.h).
void emit_report_finding(const Finding &f);
// A message of the run about a file (one that cannot be opened, read or
// written), said on standard error by the caller: in a machine format it
// is also a finding of the report, with the text given or else the row's.
void report_file_message(MessageId id, const char *file, std::initializer_list<const char *> details,
                         const char *text = nullptr);
// The printf-style text of a finding.
std::string format_text(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The parts one after another: the texts of the findings that come in
// thousands are joined this way rather than formatted.
std::string joined_text(std::initializer_list<const char *> parts);
// The text on one line: a run of blanks holding a line break becomes one
// blank, and one at the very end is dropped.
std::string one_line_text(const std::string &text);

// Prints a problem with files or switches on standard error. The report
// stream is flushed first so that the two read in order when they are sent
// to one place.
void print_stderr(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A read error on an input file: said on standard error and counted for
// the status switch; the file is then taken as ended.
void report_read_error(const char *name, int err);

// Prints the formatted text on standard error and ends the run with status 1.
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
