// State of the input/output statements.
#include "parser/io_statements.h"

IoStatements io;
