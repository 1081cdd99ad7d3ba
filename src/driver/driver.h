// The run as a whole: start-up, the argument loop, per-file totals and the
// end of the run.
#pragma once

int run_main(int argc, char **argv);
void check_source_file(const char *name);
void report_file_totals(const char *name);
void finish_run();
void print_resource_usage();
