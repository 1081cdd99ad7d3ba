// The LALR(1) grammar of the checker. Token codes are fixed here with the
// same numbers as in lexer/token.h; parser/parser.cpp checks that they agree.
%code requires {
#include "lexer/token.h"
#define YYSTYPE Token
}
%code {
#include "lexer/scanner.h"
#include "parser/parser.h"
static void yyerror(const char *) {}
}
%define api.token.prefix {TK_}
%token tok_eos 127
%token tok_identifier 257
%token tok_label 258
%token tok_integer_const 259
%token tok_real_const 260
%token tok_double_const 261
%token tok_complex_const 262
%token tok_logical_const 263
%token tok_string 264
%token tok_hollerith 265
%token tok_edit_descriptor 266
%token tok_letter 267
%token tok_relop 268
%token tok_and 269
%token tok_or 270
%token tok_eqv 271
%token tok_neqv 272
%token tok_not 273
%token tok_power 274
%token tok_concat 275
%token tok_ASSIGN 276
%token tok_ACCEPT 277
%token tok_BACKSPACE 278
%token tok_BLOCK 279
%token tok_CALL 280
%token tok_CHARACTER 281
%token tok_CLOSE 282
%token tok_COMMON 283
%token tok_COMPLEX 284
%token tok_CONTINUE 285
%token tok_DATA 286
%token tok_DIMENSION 287
%token tok_DO 288
%token tok_DOUBLE 289
%token tok_DOWHILE 290
%token tok_ELSE 291
%token tok_ELSEIF 292
%token tok_END 293
%token tok_ENDDO 294
%token tok_ENDFILE 295
%token tok_ENDIF 296
%token tok_ENTRY 297
%token tok_EQUIVALENCE 298
%token tok_EXTERNAL 299
%token tok_FORMAT 300
%token tok_FUNCTION 301
%token tok_GO 302
%token tok_GOTO 303
%token tok_IF 304
%token tok_IMPLICIT 305
%token tok_INCLUDE 306
%token tok_INQUIRE 307
%token tok_INTEGER 308
%token tok_INTRINSIC 309
%token tok_LOGICAL 310
%token tok_OPEN 311
%token tok_PARAMETER 312
%token tok_PAUSE 313
%token tok_PRECISION 314
%token tok_PRINT 315
%token tok_PROGRAM 316
%token tok_READ 317
%token tok_REAL 318
%token tok_RETURN 319
%token tok_REWIND 320
%token tok_SAVE 321
%token tok_STOP 322
%token tok_SUBROUTINE 323
%token tok_TO 324
%token tok_TYPE 325
%token tok_THEN 326
%token tok_WHILE 327
%token tok_WRITE 328
%token tok_illegal 329

%%

program
    : %empty
    ;

%%
