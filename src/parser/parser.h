// The parser's entry points used by the driver and the reader.
#pragma once
#include <cstdint>
#include "lexer/token.h"

void reset_parser_state();
int16_t parse_file();
void start_module(Token *t);
