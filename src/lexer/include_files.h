// INCLUDE files: a stack of the including files' reader state, 16 deep.
#pragma once
#include <cstdint>
#include <cstdio>

// Empties the include stack for a new top-level file, whose stream is
// run.input_file.
void start_include_chain();
void open_include_file(const char *name);
int push_include_file(const char *name, FILE *stream);
int pop_include_file();
void close_include_files();
