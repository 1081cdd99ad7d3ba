// Numeric constants: integers, reals, double precision, holleriths and
// complex constants, with blanks allowed inside digit strings, and the
// lookahead tests on the raw line that separate 1.EQ.2 from 1.E2.
#pragma once
#include <cstdint>
#include "lexer/token.h"

void scan_number(Token *token);
void scan_hollerith(Token *token, int32_t count);
void scan_complex(Token *token);
// Subclass of a complex constant with a double precision part, under
// -dcomplex: a double complex constant.
constexpr uint16_t double_complex_parts = 1;
int looks_like(int kind);
int see_a_number(const char *text, int i);

// The integer part of a constant as the 16-bit value an integer token
// carries: the low 16 bits of the exact value up to 2^32 - 1, all ones
// (-1) above, so that no size of constant has an undefined conversion.
int16_t integer_part_value(double part);

// The integer part as a hollerith count: exact up to the 32-bit maximum,
// saturated above; any count past the end of the statement behaves alike.
int32_t hollerith_count(double part);
