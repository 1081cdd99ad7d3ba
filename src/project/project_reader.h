// Reading project files into the global symbol table.
#pragma once
#include <cstdio>

void read_project_file(FILE *stream);
