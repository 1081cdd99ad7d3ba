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

void render_classic_group(FILE *out, const std::vector<Finding> &group, bool cut_off) {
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
