// Findings silenced in the source by comment lines:
//     C lintaro: ignore CODE[,CODE...]        the next statement
//     C lintaro: ignore-file CODE[,CODE...]   the file the comment is in
// Each code (or prefix of codes) of a comment is a suppression of its own;
// one that silenced nothing by the end of the run can be reported.
#pragma once
#include <cstdint>
#include "context/catalogue.h"

struct SuppressionState {
    // Suppressions whose statement has not begun or not yet ended; while
    // there are none the reader need not say where statements begin.
    uint32_t waiting;
};
extern SuppressionState suppression_state;

// Whether a comment line may hold a suppression: "lintaro:" in any case.
bool has_suppression_marker(const char *text, int length);
// Reads a comment line of the current file at the line: records what it
// silences, and reports a comment in a form not understood.
void read_suppression_comment(const char *text, int length, unsigned line);
// A statement of the current file begins at the line: it is the statement
// of the suppressions waiting for one, and the one before it has ended.
void begin_statement_for_suppressions(unsigned line);
// Whether a finding of the row at the place is silenced in the source: at
// a line of a statement a suppression covers, or anywhere in a file with
// an ignore-file suppression (line 0 stands for the whole file). Each
// suppression that silences it counts as used.
bool is_suppressed(const CatalogueRow &row, const char *file, unsigned line);
// Reports each suppression that silenced nothing, at its comment line.
void report_unused_suppressions();
