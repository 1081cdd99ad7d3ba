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
// The classic layout alone, for the tests.
void render_classic_group(FILE *out, const std::vector<Finding> &group, bool cut_off);
