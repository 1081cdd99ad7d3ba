// The run as a whole: start-up, the argument loop, per-file totals and the
// end of the run.
#pragma once
#include <vector>
#include "preprocess/preprocessor.h"

int run_main(int argc, char **argv);
// cpp_errors: the file was preprocessed, with these errors; null when not.
void check_source_file(const char *name, const std::vector<PreprocessorError> *cpp_errors = nullptr);
void report_file_totals(const char *name);
void finish_run();
void print_resource_usage();
