// The parser: one call parses a whole source file, module after module.
#pragma once
#include <cstdint>
#include "lexer/token.h"
#include "parser/modules.h"

// Returns 0 when the end of input was accepted, 1 when parsing stopped
// early (stack overflow, or the end of input while skipping a bad statement).
int16_t parse_file();

// After the last token of a file: the end-of-file check for a module left
// without END, and the end of a statement cut short.
void finish_parse();
