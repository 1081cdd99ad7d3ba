// Reading project files into the global symbol table.
#pragma once
#include <cstdint>
#include <cstdio>
#include "project/project_writer.h"

struct ProjectReader {
    FILE *stream = nullptr;
    uint32_t line = 0;                // the line being read, for the error message
    const char *last_file_name = "";  // the latest copy of a header's file name
};
extern ProjectReader project_reader;
void reset_project_reader();

void read_project_file(FILE *stream);
void read_subprogram_record(const char *section, RecordForm form);
void read_common_record(const char *section);
