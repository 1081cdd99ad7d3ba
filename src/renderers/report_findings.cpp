/*
 * Routes findings to one of two outputs. When findings_as_records() holds, each finding goes
 * singly to emit_report_finding, and the cut_off flag and a list's opening and closing texts are
 * not used. Otherwise the classic text goes to run.list_file, where headings and lines begin with
 * their newline instead of ending with one.
 */
#include "renderers/report_findings.h"
#include "context/run_state.h"
#include "context/settings.h"
#include <cstdio>

namespace {

void print_lines(FILE *out, const Finding &f) {
    for (const std::string &line : f.classic_lines) std::fprintf(out, "\n%s", line.c_str());
}

void print_heading(FILE *out, const Finding &f) {
    if (!f.classic_heading.empty()) std::fprintf(out, "\n%s", f.classic_heading.c_str());
}

}  // namespace

void print_cell(FILE *out, CellRows &rows, const char *cell, size_t width) {
    constexpr size_t wrap_column = 78;
    // The width is added before the test: two cells of width 40 give 80, past 78, so the second
    // starts a new row with running at 40.
    rows.running += width;
    if (rows.running > wrap_column) {
        std::fputc('\n', out);
        rows.running = width;
    }
    std::fputs(cell, out);
}

void render_name_list(const std::vector<Finding> &group, const char *opening, const char *closing) {
    if (findings_as_records()) {
        for (const Finding &f : group) emit_report_finding(f);
        return;
    }
    FILE *out = run.list_file;
    std::fputs(opening, out);
    CellRows rows{};
    for (const Finding &f : group) print_cell(out, rows, f.classic_cell.c_str(), f.classic_width);
    std::fputs(closing, out);
}

void render_classic_group(FILE *out, const std::vector<Finding> &group, bool cut_off) {
    // Only the first finding's heading is printed; it stands for the whole group.
    if (!group.empty()) print_heading(out, group.front());
    for (const Finding &f : group) print_lines(out, f);
    if (cut_off) std::fprintf(out, "\n etc...");
}

void render_report_group(const std::vector<Finding> &group, bool cut_off) {
    if (!findings_as_records()) {
        render_classic_group(run.list_file, group, cut_off);
        return;
    }
    for (const Finding &f : group) emit_report_finding(f);
}

void render_report_finding(const Finding &f) {
    if (!findings_as_records()) {
        print_heading(run.list_file, f);
        print_lines(run.list_file, f);
        return;
    }
    emit_report_finding(f);
}
