// The run as a whole: start-up, the argument loop, per-file totals, the end
// of the run, and the file-name helpers.
#pragma once
#include <cstdint>
#include <cstdio>

struct Run {
    FILE *list_file;
    FILE *input_file;
    FILE *project_file;
    uint16_t error_count;
    uint16_t warning_count;
    bool spaced_output;
    bool project_input;
    const char *top_file_name;     // the top-level file, unchanged while includes are read
    uint32_t intrinsic_clashes;
    uint32_t findings;             // errors, warnings and report findings of the whole run
};
extern Run run;

int run_main(int argc, char **argv);
void check_source_file(const char *name);
void report_file_totals(const char *name);
void finish_run();
char *add_default_extension(const char *name, const char *ext);
char *replace_extension(const char *name, const char *ext);
int compare_nocase(const char *a, const char *b);
int ends_with_nocase(const char *text, const char *suffix);
void print_resource_usage();
