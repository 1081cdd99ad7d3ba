// Message routines: count, list the offending line, point at the column.
#include "context/messages.h"
#include "context/file_output.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "context/source_position.h"
#include <cassert>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Puts findings on the report stream and keeps the counts of the file and the run. The message
// calls meet in report_at, which asks is_reported, counts, fills a Finding and hands it on to the
// connected renderer, the one-line form or the classic form. End-of-run findings take another way:
// report_finding makes the record, its caller adds the text, and emit_report_finding prints it
// without counting. Problems with files go to standard error after a flush of the report, and
// fatal closes the report down in a fixed order before it exits.
bool is_layout_blank(char c) { return c == ' ' || c == '\n'; }

// FILE:LINE:COL: KIND: TEXT [CODE], the form editors and CI read. The
// listing, if on, is brought up to the line first so the message still
// follows it.
void print_one_line_finding(const Finding &f) {
    FILE *out = run.list_file;
    const char *kind_word = f.row->severity == Severity::error ? "error" : "warning";
    if (settings.list) source_hooks.list_up_to(static_cast<uint16_t>(f.line));
    // A negative column stands for the whole line, so the field is left out: "a.f:12: error: "
    // instead of "a.f:12:7: error: ".
    if (f.col >= 0)
        std::fprintf(out, "\n%s:%u:%d: %s: ", f.file, f.line, f.col, kind_word);
    else
        std::fprintf(out, "\n%s:%u: %s: ", f.file, f.line, kind_word);
    // Written with fputs, so a percent sign in the text is not taken as a format.
    std::fputs(one_line_text(f.text).c_str(), out);
    std::fprintf(out, " [%s]", f.row->code);
}

// The classic form: a caret under the column when the line is listed, then
// "KIND near line N col C[ file F]: TEXT". A full listing has always moved
// on past a late finding's line, so that the caret would point into another.
void print_classic_finding(const Finding &f, bool late) {
    FILE *out = run.list_file;
    const char *kind = f.row->severity == Severity::error ? "Error" : "Warning";
    const uint16_t line = static_cast<uint16_t>(f.line);
    if (f.col < 0) {
        source_hooks.list_up_to(line);
        std::fprintf(out, "\n%s near line %u", kind, f.line);
    } else {
        // The listing call stands first in the test so that it runs for a late finding too; its
        // result then decides whether there is a line to point into.
        if (source_hooks.list_up_to(line) && !(late && settings.list)) {
            // Eight blanks match the prefix print_listing_line puts before the source text, a
            // blank, six digits and a blank. For column 3 two more blanks follow, and the caret
            // stands under the third character.
            std::fprintf(out, "\n%8s", "");
            for (int c = 1; c < f.col; c++) std::fputc(' ', out);
            std::fputc('^', out);
        }
        std::fprintf(out, "\n%s near line %u col %d", kind, f.line, f.col);
    }
    if (f.in_include) std::fprintf(out, " file %s", f.file);
    std::fprintf(out, ": %s", f.text.c_str());
}

}  // namespace

// Static storage starts both pointers as null, which is why they are tested before each call here.
FindingRenderer finding_renderer;

// "a \n  b" becomes "a b" and "a\n" becomes "a", while "a  b" keeps both blanks because its run
// holds no line break.
std::string one_line_text(const std::string &text) {
    std::string out;
    for (const char *p = text.c_str(); *p != '\0';) {
        if (!is_layout_blank(*p)) {
            out += *p++;
            continue;
        }
        const char *run_start = p;
        bool breaks = false;
        // The terminator is not a layout blank, so the scan stops at the end of the text at the
        // latest.
        for (; is_layout_blank(*p); p++) breaks = breaks || *p == '\n';
        if (!breaks)
            out.append(run_start, static_cast<size_t>(p - run_start));
        else if (*p != '\0')
            out += ' ';
    }
    return out;
}

// The lengths are summed first so that the string reserves its room once. No part may be null.
std::string joined_text(std::initializer_list<const char *> parts) {
    size_t length = 0;
    for (const char *part : parts) length += std::strlen(part);
    std::string text;
    text.reserve(length);
    for (const char *part : parts) text += part;
    return text;
}

std::string format_text(const char *format, ...) {
    // Most texts fit the buffer and are formatted once; a longer one is
    // formatted again into a string of its size.
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the copy for a second pass has to be taken before it.
    va_copy(again, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    // n leaves out the terminator: 255 characters still fit the buffer, 256 go to the second pass.
    // A negative n, a formatting error, gives an empty text.
    if (n > 0 && static_cast<size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(n));
    } else if (n > 0) {
        text.resize(static_cast<size_t>(n));
        // The size passed counts the terminator, which lands on the string's own.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

namespace {

// In a machine format with no renderer connected the finding falls through to the classic form,
// since the one-line test fails as well.
void emit_finding_from(const Finding &f, bool late) {
    if (machine_messages() && finding_renderer.render != nullptr)
        finding_renderer.render(f);
    else if (one_line_messages())
        print_one_line_finding(f);
    else
        print_classic_finding(f, late);
}

void report_at(MessageId id, const char *file, bool in_include, unsigned line, int col,
               std::initializer_list<const char *> details, bool late = false) {
    const CatalogueRow &row = catalogue_row(id);
    // Asked ahead of the counters, so that a finding held back leaves the totals as they were.
    if (!is_reported(id, file, line, current_module_name, details)) return;
    if (row.severity == Severity::error)
        run.error_count++;
    else
        run.warning_count++;
    run.findings++;
    // Value initialisation leaves the fields not set below, such as the related places and the
    // classic layout, empty or zero.
    Finding f{};
    f.row = &row;
    f.file = file;
    f.line = line;
    f.col = col;
    f.module = current_module_name;
    f.text = compose_text(row, details);
    f.in_include = in_include;
    emit_finding_from(f, late);
}

}  // namespace

void report_message(MessageId id, uint16_t line, uint16_t col, std::initializer_list<const char *> details) {
    const char *file = current_file_name != nullptr ? current_file_name : "";
    // For this special column the line passed in is replaced by that of the statement being read.
    if (col == col_current_statement) line = source_hooks.statement_line();
    const bool whole_line = col == col_whole_statement || col == col_current_statement;
    report_at(id, file, include_depth > 0 || marked_include, line, whole_line ? -1 : col, details);
}

void emit_finding(const Finding &f) { emit_finding_from(f, false); }

void report_message_at(MessageId id, const char *file, bool in_include, unsigned line,
                       std::initializer_list<const char *> details) {
    report_at(id, file, in_include, line, -1, details);
}

// Unlike report_message, the line given stands even with col_current_statement, because the reader
// has moved on from the place meant.
void report_late_message(MessageId id, const char *file, bool in_include, uint16_t line, uint16_t col,
                         std::initializer_list<const char *> details) {
    const bool whole_line = col == col_whole_statement || col == col_current_statement;
    report_at(id, file != nullptr ? file : "", in_include, line, whole_line ? -1 : col, details, true);
}

void report_message_here(MessageId id, std::initializer_list<const char *> details) {
    report_message(id, source_hooks.current_line(), source_hooks.current_col(), details);
}

void report_include_open_failure(const char *name) {
    // In the classic format this returns before is_reported is asked, so no baseline entry is used
    // up.
    if (!findings_as_records()) return;
    const CatalogueRow &row = catalogue_row(MessageId::include_not_opened);
    const uint16_t line = source_hooks.statement_line();
    const char *file = current_file_name != nullptr ? current_file_name : "";
    if (!is_reported(MessageId::include_not_opened, file, line, current_module_name, {name})) return;
    // A finding of the run for -status; the file's totals count syntax
    // errors and warnings only, so it is not one of its errors.
    run.findings++;
    if (machine_messages()) {
        Finding f = report_finding(MessageId::include_not_opened, file, line, current_module_name);
        f.text = compose_text(row, {name});
        emit_report_finding(f);
        return;
    }
    if (settings.list) source_hooks.list_up_to(line);
    std::fprintf(run.list_file, "\n%s:%u: error: error opening include file %s [%s]", file, line, name, row.code);
}

// The text is written by its length and needs no terminator.
void print_listing_line(FILE *stream, const char *text, uint16_t length, uint16_t number) {
    std::fprintf(stream, "\n %6u ", number);
    if (length > 0) std::fwrite(text, 1, length, stream);
}

Finding report_finding(MessageId id, const char *file, unsigned line, const char *module) {
    Finding f{};
    f.row = &catalogue_row(id);
    f.file = file;
    f.line = line;
    f.col = -1;
    f.module = module;
    return f;
}

// Neither counts nor asks is_reported; that is left to the caller. In a machine format without a
// renderer nothing is printed, where emit_finding would fall back to the classic form.
void emit_report_finding(const Finding &f) {
    if (machine_messages()) {
        if (finding_renderer.render != nullptr) finding_renderer.render(f);
        return;
    }
    const char *kind_word = f.row->severity == Severity::error ? "error" : "warning";
    if (f.file == nullptr)
        std::fprintf(run.list_file, "\nlintaro: %s: ", kind_word);
    else
        std::fprintf(run.list_file, "\n%s:%u: %s: ", f.file, f.line, kind_word);
    std::fputs(f.text.c_str(), run.list_file);
    std::fprintf(run.list_file, " [%s]", f.row->code);
}

void report_file_message(MessageId id, const char *file, std::initializer_list<const char *> details,
                         const char *text) {
    // In the other formats the caller's message on standard error is enough.
    if (!machine_messages() || !is_reported(id, file, 0, nullptr, {})) return;
    Finding f = report_finding(id, file != nullptr ? file : "", 0, nullptr);
    f.text = text != nullptr ? std::string(text) : compose_text(*f.row, details);
    emit_report_finding(f);
}

void print_stderr(const char *format, ...) {
    // A null stream is passed over, because fflush(nullptr) would flush every open output stream.
    if (run.list_file != nullptr) std::fflush(run.list_file);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void report_read_error(const char *name, int err) {
    // With no error number at hand the reason becomes EIO, so that the message does not give the
    // text for "no error".
    const char *reason = std::strerror(err != 0 ? err : EIO);
    print_stderr("Cannot read file %s: %s\n", name != nullptr ? name : "", reason);
    run.findings++;
    report_file_message(MessageId::cannot_read_file, name, {name != nullptr ? name : "", reason});
}

void fatal(const char *format, ...) {
    std::fflush(run.list_file);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    // The project file of the file being checked would be incomplete: the
    // old one stays. What the report holds so far is still written out.
    abandon_project_output();
    // The renderer may write the whole report at this point, so it has to finish before the
    // streams are checked; a failed write would otherwise be missed.
    if (finding_renderer.finish != nullptr) finding_renderer.finish();
    check_report_streams();
    std::exit(1);
}
