// Message routines: count, list the offending line, point at the column.
#include "driver/messages.h"
#include "driver/driver.h"
#include "lexer/include_files.h"
#include "lexer/reader.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Each message is written to run.list_file with its newline in front, so the line stays open for
// append_message to extend. The report functions raise run.findings and the error or warning count
// that report_file_totals prints and zeroes per file, then call print_message. That lists the
// source up to the line before writing the text, so the message follows its source.
void print_message(uint16_t line, uint16_t col, const char *text, const char *kind) {
    FILE *out = run.list_file;
    if (col == col_whole_statement) {
        list_up_to(line);
        std::fprintf(out, "\n%s near line %u", kind, line);
    } else if (col != col_current_statement) {
        if (list_up_to(line)) {
            std::fprintf(out, "\n%8s", "");
            // The eight blanks match the width of print_listing_line's " %6u " prefix; for col 7,
            // six more spaces put the caret under the seventh character.
            for (unsigned c = 1; c < col; c++) std::fputc(' ', out);
            std::fputc('^', out);
        }
        std::fprintf(out, "\n%s near line %u col %u", kind, line, col);
    } else {
        // In this case the line argument is ignored and the statement's own line is used.
        list_up_to(reader.statement_line);
        std::fprintf(out, "\n%s near line %u", kind, reader.statement_line);
    }
    // Inside an include the line number alone would seem to belong to the top file.
    if (include_depth > 0) std::fprintf(out, " file %s", current_file_name);
    std::fprintf(out, ": %s", text);
}

void report_error(uint16_t line, uint16_t col, const char *text) {
    run.error_count++;
    run.findings++;
    print_message(line, col, text, "Error");
}

void report_error_here(const char *text) { report_error(reader.curr_line, reader.curr_col, text); }

void report_warning(uint16_t line, uint16_t col, const char *text) {
    run.warning_count++;
    run.findings++;
    print_message(line, col, text, "Warning");
}

void report_nonstandard(uint16_t line, uint16_t col) {
    run.warning_count++;
    run.findings++;
    print_message(line, col, "Nonstandard syntax", "Warning");
}

// Counts as a warning in the totals, despite its own label.
void report_nonportable(uint16_t line, uint16_t col, const char *text) {
    run.warning_count++;
    run.findings++;
    print_message(line, col, text, "Nonportable usage");
}

void append_message(const char *text) { std::fprintf(run.list_file, " %s", text); }

void print_listing_line(FILE *stream, const char *text, uint16_t number) {
    std::fprintf(stream, "\n %6u %s", number, text);
}

void print_stderr(const char *format, ...) {
    // Flushing first keeps earlier report text ahead of this one when both streams share a
    // destination.
    if (run.list_file != nullptr) std::fflush(run.list_file);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void fatal(const char *format, ...) {
    // With a null list_file, fflush flushes every open output stream.
    std::fflush(run.list_file);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::exit(1);
}
