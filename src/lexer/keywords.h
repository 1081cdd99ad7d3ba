// Keyword recognition: Fortran keywords are not reserved, so whether a word
// is a keyword depends on where it stands.
#pragma once
#include <cstdint>

void build_keyword_table();
int16_t keyword_code(const char *name);
