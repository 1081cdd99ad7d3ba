// The state the whole run shares: the report and input streams, the counts
// of the file being checked and the findings of the run.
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
