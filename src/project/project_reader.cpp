// Stub: the project file reader arrives with its own change.
#include "project/project_reader.h"

void read_project_file(FILE *) {}
