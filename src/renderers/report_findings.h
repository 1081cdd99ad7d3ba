// The findings of the end-of-module and end-of-run reports in the run's
// format. The classic report lays a check's findings out as one group: the
// heading, the lines of each finding under it and the cut-off marker; the
// other formats take each finding on its own.
#pragma once
#include <vector>
#include "context/messages.h"

// Renders one check's findings; cut_off says that positions past the
// group's last were left out, which the classic report marks.
void render_report_group(const std::vector<Finding> &group, bool cut_off = false);
// A group of one finding.
void render_report_finding(const Finding &f);
// The findings of one end-of-module name list. The classic report prints
// the opening text, the findings' cells in rows and the closing text.
void render_name_list(const std::vector<Finding> &group, const char *opening, const char *closing);
// Cells in rows as the classic report lays out its name lists: a row ends
// before a cell would pass column 78. A layout starts a fresh row.
struct CellRows {
    size_t running;
};
void print_cell(FILE *out, CellRows &rows, const char *cell, size_t width);
// The classic layout alone, for the tests.
void render_classic_group(FILE *out, const std::vector<Finding> &group, bool cut_off);
