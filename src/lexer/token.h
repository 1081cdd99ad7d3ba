// The scanner's token record, which is also the parser's value-stack element,
// and the token codes the scanner and the grammar agree on.
#pragma once
#include <cstdint>

union TokenValue {
    int16_t integer;     // integer constants, identifier slot index
    const char *text;    // strings, holleriths, dotted words
    double dbl;          // real, double precision and complex constants
};

struct Token {
    TokenValue value;
    uint32_t link;       // token-list link: index into the token space, 0 = none
    int16_t tclass;      // token code, or the parser's own code for an expression
    uint16_t subclass;
    uint16_t line;
    uint8_t col;
    // An integer constant or a statement label as written, up to 32 bits:
    // the 16 bits of value or subclass cannot tell label 99999 from 34463.
    uint32_t digits;
};

// Token codes. The grammar declares the same numbers with %token, and the
// parser checks at compile time that both sides agree.
enum TokenCode : int16_t {
    tok_eof = -1,
    tok_eos = 127,
    tok_identifier = 257,
    tok_label,
    tok_integer_const,
    tok_real_const,
    tok_double_const,
    tok_complex_const,
    tok_logical_const,
    tok_string,
    tok_hollerith,
    tok_edit_descriptor,
    tok_letter,
    tok_relop,
    tok_and,
    tok_or,
    tok_eqv,
    tok_neqv,
    tok_not,
    tok_power,
    tok_concat,          // 275
    tok_ASSIGN,          // 276
    tok_ACCEPT,
    tok_BACKSPACE,
    tok_BLOCK,
    tok_CALL,            // 280
    tok_CHARACTER,
    tok_CLOSE,
    tok_COMMON,
    tok_COMPLEX,
    tok_CONTINUE,        // 285
    tok_DATA,
    tok_DIMENSION,
    tok_DO,
    tok_DOUBLE,
    tok_DOWHILE,         // 290
    tok_ELSE,
    tok_ELSEIF,
    tok_END,
    tok_ENDDO,
    tok_ENDFILE,         // 295
    tok_ENDIF,
    tok_ENTRY,
    tok_EQUIVALENCE,
    tok_EXTERNAL,
    tok_FORMAT,          // 300
    tok_FUNCTION,
    tok_GO,
    tok_GOTO,
    tok_IF,
    tok_IMPLICIT,        // 305
    tok_INCLUDE,
    tok_INQUIRE,
    tok_INTEGER,
    tok_INTRINSIC,
    tok_LOGICAL,         // 310
    tok_OPEN,
    tok_PARAMETER,
    tok_PAUSE,
    tok_PRECISION,
    tok_PRINT,           // 315
    tok_PROGRAM,
    tok_READ,
    tok_REAL,
    tok_RETURN,
    tok_REWIND,          // 320
    tok_SAVE,
    tok_STOP,
    tok_SUBROUTINE,
    tok_TO,
    tok_TYPE,            // 325
    tok_THEN,
    tok_WHILE,
    tok_WRITE,           // 328
    tok_illegal,         // 329
};
static_assert(tok_concat == 275 && tok_ASSIGN == 276 && tok_WRITE == 328 && tok_illegal == 329);
