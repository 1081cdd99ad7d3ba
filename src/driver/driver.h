// The run as a whole: start-up, the argument loop, per-file totals and the
// end of the run.
#pragma once
#include <vector>
#include "context/messages.h"
#include "preprocess/preprocessor.h"

int run_main(int argc, char **argv);
// The same run, not ending the process: the findings of the machine format
// the arguments choose are handed to take_finding, one by one as they are
// made, in place of its renderer. Returns the run's exit status; a fatal
// condition still ends the process.
int run_for_findings(int argc, char **argv, void (*take_finding)(const Finding &f));
// cpp_errors: the file was preprocessed, with these errors; null when not.
void check_source_file(const char *name, const std::vector<PreprocessorError> *cpp_errors = nullptr);
void report_file_totals(const char *name);
void finish_run();
void print_resource_usage();
