// Project files: the global information of one source file as text.
#pragma once
#include <cstdio>

struct GlobalSymbol;
struct ArgListHeader;

void write_project_file(FILE *stream);
int has_definition_in_file(const ArgListHeader *list);
int has_reference_in_file(const ArgListHeader *list);
enum class RecordForm { entry, external };
void write_subprogram_headers(const GlobalSymbol &g, FILE *stream, RecordForm form);
void write_common_block(const GlobalSymbol &g, FILE *stream);
