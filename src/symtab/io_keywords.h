// The keywords of I/O control lists: which statements allow each, which
// kinds of value it takes, and whether the statement reads or sets it.
#pragma once
#include <cstdint>
#include "lexer/token.h"

struct IoKeyword {
    const char *name;           // none in the terminating row
    uint16_t statements;        // class bits of the statements that allow it
    uint16_t values;            // kinds of value accepted
    uint16_t flags;
};

// One keyword = value item of the statement whose keyword code is given.
void check_io_control(const Token &keyword, const Token &value, int16_t statement);
// Index of the keyword's row; the terminating row when it is unknown.
unsigned find_io_keyword(const char *text);
