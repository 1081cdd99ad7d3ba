// Stub: the project file writer arrives with its own change.
#include "project/project_writer.h"

void write_project_file(FILE *) {}
int has_definition_in_file(const ArgListHeader *) { return 0; }
int has_reference_in_file(const ArgListHeader *) { return 0; }
void write_subprogram_headers(const GlobalSymbol &, FILE *, RecordForm) {}
void write_common_block(const GlobalSymbol &, FILE *) {}
