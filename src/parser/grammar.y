// The LALR(1) grammar of the checker. Token codes are fixed here with the
// same numbers as in lexer/token.h, and a compile-time check below makes
// sure that both sides agree.
//
// Every statement ends in a state that only reduces, so each statement's
// actions (END processing and INCLUDE among them) run before the first
// token of the next statement is scanned. The empty marker rules rely on
// the same property to set a scanner context flag before the token after
// them is read.
//
// Calls that belong to the symbol-table and typing stages are marked in
// the actions with a comment naming the call, at the place where it goes.
%code requires {
#include "lexer/token.h"
#define YYSTYPE Token
}

%code {
#include "context/messages.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "limits.h"
#include "parser/expressions.h"
#include "parser/io_statements.h"
#include "parser/modules.h"
#include "parser/specifications.h"
#include "parser/statements.h"
#include "parser/structure.h"
#include "parser/subscripts.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/type_codes.h"
#include "symtab/declarations.h"
#include "symtab/local_symbols.h"
#include "symtab/expression_props.h"
#include "types/typing.h"

#define SAME_CODE(name) static_assert(static_cast<int>(TK_##name) == static_cast<int>(name), #name);
SAME_CODE(tok_eos) SAME_CODE(tok_identifier) SAME_CODE(tok_label) SAME_CODE(tok_integer_const)
SAME_CODE(tok_real_const) SAME_CODE(tok_double_const) SAME_CODE(tok_complex_const)
SAME_CODE(tok_logical_const) SAME_CODE(tok_string) SAME_CODE(tok_hollerith)
SAME_CODE(tok_edit_descriptor) SAME_CODE(tok_letter) SAME_CODE(tok_relop) SAME_CODE(tok_and)
SAME_CODE(tok_or) SAME_CODE(tok_eqv) SAME_CODE(tok_neqv) SAME_CODE(tok_not) SAME_CODE(tok_power)
SAME_CODE(tok_concat) SAME_CODE(tok_ASSIGN) SAME_CODE(tok_ACCEPT) SAME_CODE(tok_BACKSPACE)
SAME_CODE(tok_BLOCK) SAME_CODE(tok_CALL) SAME_CODE(tok_CHARACTER) SAME_CODE(tok_CLOSE)
SAME_CODE(tok_COMMON) SAME_CODE(tok_COMPLEX) SAME_CODE(tok_CONTINUE) SAME_CODE(tok_DATA)
SAME_CODE(tok_DIMENSION) SAME_CODE(tok_DO) SAME_CODE(tok_DOUBLE) SAME_CODE(tok_DOWHILE)
SAME_CODE(tok_ELSE) SAME_CODE(tok_ELSEIF) SAME_CODE(tok_END) SAME_CODE(tok_ENDDO)
SAME_CODE(tok_ENDFILE) SAME_CODE(tok_ENDIF) SAME_CODE(tok_ENTRY) SAME_CODE(tok_EQUIVALENCE)
SAME_CODE(tok_EXTERNAL) SAME_CODE(tok_FORMAT) SAME_CODE(tok_FUNCTION) SAME_CODE(tok_GO)
SAME_CODE(tok_GOTO) SAME_CODE(tok_IF) SAME_CODE(tok_IMPLICIT) SAME_CODE(tok_INCLUDE)
SAME_CODE(tok_INQUIRE) SAME_CODE(tok_INTEGER) SAME_CODE(tok_INTRINSIC) SAME_CODE(tok_LOGICAL)
SAME_CODE(tok_OPEN) SAME_CODE(tok_PARAMETER) SAME_CODE(tok_PAUSE) SAME_CODE(tok_PRECISION)
SAME_CODE(tok_PRINT) SAME_CODE(tok_PROGRAM) SAME_CODE(tok_READ) SAME_CODE(tok_REAL)
SAME_CODE(tok_RETURN) SAME_CODE(tok_REWIND) SAME_CODE(tok_SAVE) SAME_CODE(tok_STOP)
SAME_CODE(tok_SUBROUTINE) SAME_CODE(tok_TO) SAME_CODE(tok_TYPE) SAME_CODE(tok_THEN)
SAME_CODE(tok_WHILE) SAME_CODE(tok_WRITE) SAME_CODE(tok_illegal)
#undef SAME_CODE

// The scanner leaves each token in yylval, where the parser takes the
// lookahead's value from.
static int next_token() {
    int code = yylex();
    note_token(code, yylval);
    return code;
}
#define yylex next_token

// The stacks never grow: a full stack ends the parse of the file. They
// have one slot more than the depth limit, because the check for a full
// stack comes after the new state has been stored.
#define YYINITDEPTH (parser_depth + 1)
static void yystack_overflow() { report_message_here(MessageId::parser_stack_overflow); }

// The generated parser calls this only for a syntax error.
static void yyerror(const char *) { report_message_here(MessageId::syntax_error); }
// Each token dropped while a bad statement is skipped.
static void yydiscard(int code) { note_discarded_token(code, yylval); }
}

// The parse loop is this project's own (see skeleton.m4).
%skeleton "./skeleton.m4"
%define api.token.prefix {TK_}
%expect 0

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

// Relational operators do not associate: A .LT. B .LT. C is a syntax error.
%nonassoc tok_relop
// After BACKSPACE, ENDFILE, REWIND or READ and '(', the ')' after the first
// expression closes the control list, so REWIND (5) has a one-item list.
%precedence ')'
%precedence control_list_close

%%

/* ---- Program and statements ---- */

program
    : stmt_list
    | %empty
    ;

stmt_list
    : source_stmt
    | stmt_list source_stmt
    ;

source_stmt
    : stmt          { finish_statement($1); }
    | end_line      { finish_end_statement($1, $1); }
    | include_stmt
    | tok_eos
    ;

stmt
    : tok_label stmt_body   { finish_labelled_statement($1); }
    | stmt_body             { finish_unlabelled_statement($1); }
    ;

stmt_body
    : header_stmt       { header_statement(); }
    | spec_stmt         { specification_statement(); }
    | exec_stmt         { executable_statement($1); }
    | construct_stmt    { construct_statement(); }
    | error tok_eos     { erroneous_statement($$); yyerrok; }
    ;

header_stmt
    : program_stmt      { modules.module_kind = type_prog; }
    | function_stmt     { modules.module_kind = type_subr; }
    | subroutine_stmt   { modules.module_kind = type_subr; }
    | block_data_stmt   { modules.module_kind = type_data; }
    ;

end_line
    : end_stmt
    | tok_label end_stmt    { $$ = $2; end_label($1); }
    ;

end_stmt
    : tok_END tok_eos
    ;

include_stmt
    : tok_INCLUDE tok_string tok_eos    { include_statement($1, $2); }
    ;

spec_stmt
    : entry_stmt        { check_order(group_entry, $1); restart_flow(); }
    | format_stmt       { check_order(group_format, $1); }
    | parameter_stmt    { check_order(group_parameter, $1); }
    | implicit_stmt     { check_order(group_implicit, $1); }
    | data_stmt         { check_order(group_data, $1); }
    | dimension_stmt    { check_order(group_declaration, $1); }
    | equivalence_stmt  { check_order(group_declaration, $1); }
    | common_stmt       { check_order(group_declaration, $1); }
    | type_stmt         { check_order(group_declaration, $1); }
    | external_stmt     { check_order(group_declaration, $1); }
    | intrinsic_stmt    { check_order(group_declaration, $1); }
    | save_stmt         { check_order(group_declaration, $1); }
    ;

exec_stmt
    : assignment_stmt       { continue_flow(); }
    | assign_stmt           { continue_flow(); }
    | goto_stmt             { end_flow(); }
    | computed_goto_stmt    { continue_flow(); }
    | assigned_goto_stmt    { end_flow(); }
    | arithmetic_if_stmt    { end_flow(); }
    | continue_stmt         { continue_flow(); }
    | stop_stmt             { end_flow(); }
    | pause_stmt            { continue_flow(); }
    | read_stmt             { continue_flow(); }
    | accept_stmt           { continue_flow(); }
    | write_stmt            { continue_flow(); }
    | print_stmt            { continue_flow(); }
    | type_io_stmt          { continue_flow(); }
    | rewind_stmt           { continue_flow(); }
    | backspace_stmt        { continue_flow(); }
    | endfile_stmt          { continue_flow(); }
    | open_stmt             { continue_flow(); }
    | close_stmt            { continue_flow(); }
    | inquire_stmt          { continue_flow(); }
    | call_stmt             { continue_flow(); }
    | return_stmt           { end_flow(); }
    ;

construct_stmt
    : logical_if_stmt   { continue_flow(); }
    | block_if_stmt     { continue_flow(); block_if_statement($1); }
    | else_if_stmt      { restart_flow(); else_if_statement($1); }
    | else_stmt         { restart_flow(); else_statement($1); }
    | end_if_stmt       { restart_flow(); end_if_statement($1); }
    | do_stmt           { continue_flow(); do_statement($1); }
    | end_do_stmt       { continue_flow(); end_do_statement($1); }
    ;

/* ---- Module headers ---- */

program_start
    : %empty    { start_module(&$0); }
    ;

program_stmt
    : tok_PROGRAM program_start symbolic_name tok_eos   { open_module(type_prog, $3, nullptr); }
    ;

entry_stmt
    : tok_ENTRY symbolic_name tok_eos
        { entry_statement($2, nullptr); }
    | tok_ENTRY symbolic_name '(' opt_dummy_args ')' tok_eos
        { entry_statement($2, &$4); trace_arglist("entry stmt", $4); }
    ;

function_stmt
    : function_header
    ;

function_header
    : typed_function_kw symbolic_name tok_eos
        { open_module(specs.decl_type, $2, nullptr); }
    | typed_function_kw symbolic_name '(' opt_dummy_args ')' tok_eos
        { open_module(specs.decl_type, $2, &$4); trace_arglist("function stmt", $4); }
    | function_kw symbolic_name tok_eos
        { open_module(type_undf, $2, nullptr); }
    | function_kw symbolic_name '(' opt_dummy_args ')' tok_eos
        { open_module(type_undf, $2, &$4); trace_arglist("function stmt", $4); }
    ;

typed_function_kw
    : type_spec tok_FUNCTION    { start_module(&$2); }
    ;

function_kw
    : tok_FUNCTION      { start_module(&$1); }
    ;

type_spec
    : arith_type_spec
    | character_kw
    | character_len_spec
    ;

subroutine_stmt
    : subroutine_header
    ;

subroutine_header
    : subroutine_kw symbolic_name tok_eos
        { open_module(type_subr, $2, nullptr); }
    | subroutine_kw symbolic_name '(' opt_dummy_args ')' tok_eos
        { open_module(type_subr, $2, &$4); trace_arglist("subroutine stmt", $4); }
    ;

subroutine_kw
    : tok_SUBROUTINE    { start_module(&$1); }
    ;

opt_dummy_args
    : %empty            { $$ = Token{}; }
    | dummy_arg_list
    ;

dummy_arg_list
    : dummy_arg                         { $$.link = add_to_token_list(0, $1); }
    | dummy_arg_list ',' dummy_arg      { $$.link = add_to_token_list($1.link, $3); }
    ;

dummy_arg
    : symbolic_name     { dummy_argument($1, $$); }
    | '*'               { label_value($$); }
    ;

block_data_stmt
    : block_data_kw tok_eos                 { open_unnamed_block_data($1); }
    | block_data_kw symbolic_name tok_eos   { open_module(type_data, $2, nullptr); }
    ;

block_data_kw
    : tok_BLOCK tok_DATA    { start_module(&$2); }
    ;

/* ---- DIMENSION and array declarators ---- */

dimension_stmt
    : tok_DIMENSION array_declarator_list tok_eos
    ;

array_declarator_list
    : array_declarator
    | array_declarator_list ',' array_declarator
    ;

array_declarator
    : symbolic_name '(' dim_bound_list ')'  { declare_array($1, $3); array_shape($1); }
    ;

dim_bound_list
    : dim_bound                     { $$.tclass = 1; $$.subclass = $1.subclass; }
    | dim_bound_list ',' dim_bound  { count_dimension($$, $1, $3); }
    ;

dim_bound
    : dim_expr                  { $$.subclass = static_cast<uint16_t>($1.value.integer); dim_bound(nullptr, &$1); }
    | dim_expr ':' dim_expr     { bound_extent($$, $1, $3); dim_bound(&$1, &$3); }
    | '*'                       { $$.subclass = 0; dim_bound(nullptr, nullptr); }
    | dim_expr ':' '*'          { $$.subclass = 0; dim_bound(&$1, nullptr); }
    ;

/* ---- EQUIVALENCE ---- */

equivalence_start
    : %empty
    ;

equivalence_stmt
    : tok_EQUIVALENCE equivalence_start equiv_set_list tok_eos
    ;

equiv_set_list
    : '(' equiv_object_list ')'
    | equiv_set_list ',' '(' equiv_object_list ')'
    ;

equiv_object_list
    : equiv_object ',' equiv_object         { equivalence_pair($1, $3); }
    | equiv_object_list ',' equiv_object    { equivalence_pair($1, $3); }
    ;

equiv_object
    : symbolic_name     { declare_if_new($1); }
    | equiv_element     { declare_if_new($1); }
    | equiv_substring   { declare_if_new($1); }
    ;

equiv_element
    : symbolic_name '(' opt_expr_list ')'
    ;

equiv_substring
    : symbolic_name substring_range
    | equiv_element substring_range
    ;

/* ---- COMMON ---- */

common_stmt
    : tok_COMMON common_item_list tok_eos
        { finish_blank_common($$, $2, $2); }
    | tok_COMMON common_block_list tok_eos
        { check_trailing_comma($2); }
    | tok_COMMON common_item_list common_block_list tok_eos
        { finish_blank_common($$, $2, $3); }
    ;

common_block_list
    : common_block                      { $$.subclass = $1.subclass; }
    | common_block_list common_block    { take_list_end($$, $2); }
    ;

common_block
    : common_block_name common_item_list
        { declare_common_block($1, &$2); take_list_end($$, $2); trace_varlist("labeled common", $2); }
    ;

common_block_name
    : '/' symbolic_name '/'     { $$ = $2; }
    | '/' '/'                   { enter_fixed_name(&$$, "%BLANK"); }
    | tok_concat                { enter_fixed_name(&$$, "%BLANK"); }
    ;

common_item_list
    : common_list_item                      { start_common_list($$, $1); }
    | common_item_list common_list_item     { extend_common_list($$, $1, $2); }
    ;

common_list_item
    : common_item       { $$.subclass = $1.subclass & ~trailing_comma; }
    | common_item ','   { $$.subclass = $1.subclass | trailing_comma; }
    ;

common_item
    : symbolic_name     { common_item($1, $$); }
    | array_declarator  { common_item($1, $$); }
    ;

/* ---- Type statements ---- */

type_stmt
    : arith_type_spec type_decl_list tok_eos
    | character_kw char_decl_list tok_eos
    | character_len_spec char_decl_list tok_eos
    | character_len_spec ',' char_decl_list tok_eos
    ;

arith_type_spec
    : arith_type_kw
    | arith_type_kw '*' length_const    { arithmetic_length($3); }
    | double_precision_kw
    ;

arith_type_kw
    : tok_INTEGER       { type_keyword(type_intg); }
    | tok_REAL          { type_keyword(type_real); }
    | tok_COMPLEX       { type_keyword(type_cplx); }
    | tok_LOGICAL       { type_keyword(type_logl); }
    ;

double_precision_kw
    : tok_DOUBLE tok_PRECISION  { double_precision_keyword($2); }
    ;

character_kw
    : tok_CHARACTER     { type_keyword(type_char); statement_char_length(false); }
    ;

character_len_spec
    : character_kw '*' char_length  { specs.decl_type = type_char; statement_char_length(true); }
    ;

type_decl_list
    : type_decl_item
    | type_decl_list ',' type_decl_item
    ;

type_decl_item
    : symbolic_name         { declare_type($1, decl_type()); }
    | array_declarator      { declare_type($1, decl_type()); }
    ;

char_decl_list
    : char_decl_item
    | char_decl_list ',' char_decl_item
    ;

char_decl_item
    : symbolic_name                         { declare_type($1, decl_type()); char_item_length($1, false); }
    | symbolic_name '*' char_length         { declare_type($1, decl_type()); char_item_length($1, true); }
    | array_declarator                      { declare_type($1, decl_type()); char_item_length($1, false); }
    | array_declarator '*' char_length      { declare_type($1, decl_type()); char_item_length($1, true); }
    ;

char_length
    : '(' '*' ')'               { char_length(nullptr); }
    | length_const              { char_length(&$1); }
    | '(' int_const_expr ')'    { char_length(&$2); }
    ;

length_const
    : tok_integer_const
    ;

/* ---- IMPLICIT ---- */

implicit_kw
    : tok_IMPLICIT      { scanner.implicit_context = true; }
    ;

implicit_stmt
    : implicit_kw implicit_spec_list tok_eos    { finish_implicit($1); }
    | implicit_kw tok_identifier tok_eos        { implicit_single_name($1, $2); }
    ;

implicit_spec_list
    : implicit_spec
    | implicit_spec_list ',' implicit_next_spec implicit_spec
    ;

implicit_next_spec
    : %empty    { reader.initialflag = true; }
    ;

letter_list_start
    : %empty    { scanner.letter_context = true; }
    ;

implicit_spec
    : type_spec '(' letter_list_start letter_range_list ')'     { scanner.letter_context = false; }
    ;

letter_range_list
    : letter_range
    | letter_range_list ',' letter_range
    ;

letter_range
    : tok_letter                    { set_implicit_range(decl_type(), $1.subclass, $1.subclass); }
    | tok_letter '-' tok_letter     { set_implicit_range(decl_type(), $1.subclass, $3.subclass); }
    ;

/* ---- PARAMETER, EXTERNAL, INTRINSIC, SAVE ---- */

parameter_stmt
    : tok_PARAMETER '(' parameter_assign_list ')' tok_eos
    ;

parameter_assign_list
    : parameter_assign
    | parameter_assign_list ',' parameter_assign
    ;

parameter_value_start
    : %empty    { scanner.expr_context = true; }
    ;

parameter_assign
    : symbolic_name parameter_value_start '=' const_expr
        { declare_parameter($1, $4); end_parameter_value($1, $4); }
    ;

external_stmt
    : tok_EXTERNAL external_name_list tok_eos
    ;

external_name_list
    : symbolic_name                         { declare_external($1); }
    | external_name_list ',' symbolic_name  { declare_external($3); }
    ;

intrinsic_stmt
    : tok_INTRINSIC intrinsic_name_list tok_eos
    ;

intrinsic_name_list
    : symbolic_name                             { declare_intrinsic($1); }
    | intrinsic_name_list ',' symbolic_name     { declare_intrinsic($3); }
    ;

save_stmt
    : tok_SAVE tok_eos
    | tok_SAVE save_list tok_eos
    ;

save_list
    : save_item
    | save_list ',' save_item
    ;

save_item
    : symbolic_name             { declare_if_new($1); }
    | '/' symbolic_name '/'     { declare_common_block($2, nullptr); }
    ;

/* ---- DATA ---- */

data_stmt
    : tok_DATA data_set_list tok_eos
    ;

data_set_list
    : data_set
    | data_set_list data_set
    | data_set_list ',' data_set
    ;

data_values_start
    : %empty    { scanner.expr_context = true; }
    ;

data_values_end
    : %empty    { scanner.expr_context = false; }
    ;

data_set
    : data_var_list '/' data_values_start data_value_list data_values_end '/'
    ;

data_var_list
    : data_var
    | data_var_list ',' data_var
    ;

data_var
    : assign_target     { mark_set($1); }
    | data_implied_do
    ;

data_value_list
    : data_value
    | data_value_list ',' data_value
    ;

data_value
    : data_constant
    | data_repeat '*' data_constant
    ;

data_repeat
    : length_const
    | symbolic_name     { use_parameter($1); }
    ;

data_constant
    : data_literal
    | symbolic_name     { use_parameter($1); }
    ;

data_implied_do
    : '(' data_do_item_list symbolic_name '=' data_do_bounds ')'    { mark_do_variable($3); }
    ;

data_do_bounds
    : int_const_expr ',' int_const_expr
    | int_const_expr ',' int_const_expr ',' int_const_expr
    ;

data_do_item_list
    : data_do_item ','
    | data_do_item_list data_do_item ','
    ;

data_do_item
    : element_lvalue    { mark_set($1); }
    | data_implied_do
    ;

data_literal
    : numeric_constant
    | '-' numeric_constant
    | '+' numeric_constant
    | tok_logical_const
    | tok_string
    | tok_hollerith
    ;

/* ---- Assignment and statement functions ---- */

assignment_rhs_start
    : %empty    { scanner.expr_context = true; }
    ;

assignment_rhs_end
    : %empty    { end_assignment_value($-3, $-2, $0); }
    ;

assignment_stmt
    : assign_target '=' assignment_rhs_start expr assignment_rhs_end tok_eos
        { finish_assignment($1); }
    ;

assign_target
    : name_ref
    | element_lvalue
    | substring_lvalue
    ;

element_lvalue
    : name_ref '(' opt_expr_list ')'
        { element_lvalue($1, $3, $$); }
    ;

substring_lvalue
    : name_ref substring_range          { substring_bounds($1); }
    | element_lvalue substring_range    { substring_bounds($1); }
    ;

/* ---- ASSIGN and GO TO ---- */

assign_stmt
    : tok_ASSIGN label_ref tok_TO name_ref tok_eos  { set_label_variable($4); }
    ;

goto_stmt
    : goto_kw label_ref tok_eos
    ;

computed_goto_stmt
    : goto_kw '(' label_ref_list ')' int_expr tok_eos
    | goto_kw '(' label_ref_list ')' ',' int_expr tok_eos
    ;

assigned_goto_stmt
    : goto_kw symbolic_name tok_eos                             { use_label_variable($2); }
    | goto_kw symbolic_name '(' label_ref_list ')' tok_eos      { use_label_variable($2); }
    | goto_kw symbolic_name ',' '(' label_ref_list ')' tok_eos  { use_label_variable($2); }
    ;

goto_kw
    : tok_GOTO
    | tok_GO tok_TO
    ;

label_ref_list
    : label_ref
    | label_ref_list ',' label_ref
    ;

/* ---- IF forms ---- */

arithmetic_if_stmt
    : if_head label_ref ',' label_ref ',' label_ref tok_eos
    ;

logical_if_stmt
    : if_head exec_stmt
    ;

block_if_stmt
    : if_head tok_THEN tok_eos
    ;

if_condition_start
    : %empty    { scanner.expr_context = true; }
    ;

if_head
    : tok_IF '(' if_condition_start expr ')'    { end_condition($4); }
    ;

else_if_stmt
    : tok_ELSE block_if_stmt
    | tok_ELSEIF '(' elseif_condition_start expr ')' elseif_condition_end tok_THEN tok_eos
    ;

elseif_condition_start
    : %empty    { scanner.expr_context = true; }
    ;

elseif_condition_end
    : %empty    { end_condition($-1); }
    ;

else_stmt
    : tok_ELSE tok_eos
    ;

end_if_stmt
    : tok_ENDIF tok_eos
    | tok_END tok_IF tok_eos
    ;

/* ---- DO forms ---- */

do_stmt
    : do_head name_ref '=' do_bounds tok_eos
        { do_variable($2); }
    | do_head tok_WHILE '(' while_condition_start expr ')' tok_eos
        { use_if_name($5); scanner.expr_context = false; }
    | tok_DOWHILE '(' dowhile_condition_start expr ')' tok_eos
        { use_if_name($4); scanner.expr_context = false; nonstandard_if_f77($1); }
    ;

while_condition_start
    : %empty    { scanner.expr_context = true; }
    ;

dowhile_condition_start
    : %empty    { scanner.expr_context = true; }
    ;

do_head
    : tok_DO label_ref
    | tok_DO label_ref ','
    | tok_DO                    { nonstandard_if_f77($1); }
    ;

do_bounds
    : do_bound_expr ',' do_bound_expr                       { loop_bounds($1, $3, nullptr); }
    | do_bound_expr ',' do_bound_expr ',' do_bound_expr     { loop_bounds($1, $3, &$5); }
    ;

end_do_stmt
    : tok_END tok_DO tok_eos    { nonstandard_if_f77($2); }
    | tok_ENDDO tok_eos         { nonstandard_if_f77($1); }
    ;

/* ---- CONTINUE, STOP, PAUSE ---- */

continue_stmt
    : tok_CONTINUE tok_eos
    ;

stop_stmt
    : tok_STOP stop_code tok_eos
    ;

pause_stmt
    : tok_PAUSE stop_code tok_eos
    ;

stop_code
    : %empty
    | tok_integer_const
    | symbolic_name     { mark_used($1); }
    | tok_string
    ;

/* ---- Input/output statements ---- */

write_end
    : %empty    { scanner.expr_context = false; }
    ;

write_stmt
    : write_head write_end tok_eos
    | write_head io_list write_list_end tok_eos
    ;

write_list_end
    : %empty    { scanner.expr_context = false; }
    ;

write_control_start
    : %empty    { io.control_item_count = 0; }
    ;

write_head
    : tok_WRITE write_control_start '(' control_list ')'    { scanner.expr_context = true; }
    ;

read_stmt
    : read_kw '(' control_list ')' tok_eos
    | read_kw '(' control_list ')' io_list tok_eos
    | read_kw '(' control_list ')' ',' io_list tok_eos
    | read_kw format_id tok_eos
    | read_kw format_id ',' io_list tok_eos
    ;

read_kw
    : tok_READ      { io.control_item_count = 0; }
    ;

accept_stmt
    : tok_ACCEPT format_id tok_eos                  { nonstandard_if_f77($1); }
    | tok_ACCEPT format_id ',' io_list tok_eos      { nonstandard_if_f77($1); }
    ;

print_stmt
    : tok_PRINT format_id tok_eos
    | tok_PRINT format_id ',' print_list_start io_list print_list_end tok_eos
    ;

print_list_start
    : %empty    { scanner.expr_context = true; }
    ;

print_list_end
    : %empty    { scanner.expr_context = false; }
    ;

type_io_stmt
    : tok_TYPE format_id tok_eos
        { nonstandard_if_f77($1); }
    | tok_TYPE format_id ',' type_list_start io_list type_list_end tok_eos
        { nonstandard_if_f77($1); }
    ;

type_list_start
    : %empty    { scanner.expr_context = true; }
    ;

type_list_end
    : %empty    { scanner.expr_context = false; }
    ;

control_list
    : control_item                      { io.control_item_count++; }
    | control_list ',' control_item     { io.control_item_count++; }
    ;

control_item
    : symbolic_name '=' unit_id     { control_keyword($1, $3); }
    | unit_id                       { control_unit($1); }
    ;

io_list
    : io_item
    | io_list ',' io_item
    ;

io_item
    : expr      { io_list_item($1); }
    | io_implied_do
    ;

io_implied_do
    : '(' io_list ',' name_ref '=' do_bounds ')'    { mark_do_variable($4); }
    ;

open_control_start
    : %empty    { io.control_item_count = 0; }
    ;

open_stmt
    : tok_OPEN open_control_start '(' control_list ')' tok_eos
    ;

close_control_start
    : %empty    { io.control_item_count = 0; }
    ;

close_stmt
    : tok_CLOSE close_control_start '(' control_list ')' tok_eos
    ;

inquire_control_start
    : %empty    { io.control_item_count = 0; }
    ;

inquire_stmt
    : tok_INQUIRE inquire_control_start '(' control_list ')' tok_eos
    ;

backspace_stmt
    : backspace_kw unit_id tok_eos    { short_form_unit($2); }
    | backspace_kw '(' control_list ')' tok_eos
    ;

backspace_kw
    : tok_BACKSPACE     { io.control_item_count = 0; }
    ;

endfile_stmt
    : endfile_kw unit_id tok_eos    { short_form_unit($2); }
    | endfile_kw '(' control_list ')' tok_eos
    ;

endfile_kw
    : tok_ENDFILE       { io.control_item_count = 0; }
    ;

rewind_stmt
    : rewind_kw unit_id tok_eos    { short_form_unit($2); }
    | rewind_kw '(' control_list ')' tok_eos
    ;

rewind_kw
    : tok_REWIND        { io.control_item_count = 0; }
    ;

unit_id
    : expr  %prec control_list_close
    | '*'
    ;

format_id
    : concat_expr   { format_identifier($1); }
    | '*'
    ;

/* ---- FORMAT ---- */

format_start
    : %empty    { scanner.format_context = true; }
    ;

format_stmt
    : tok_FORMAT format_start '(' format_item_list ')' tok_eos  { scanner.format_context = false; }
    ;

format_item_list
    : %empty
    | format_item_list format_item
    | format_item_list ',' format_item
    ;

format_item
    : format_spec
    | format_prefix format_spec
    | format_plain_item
    ;

format_spec
    : '(' format_item_list ')'
    | tok_edit_descriptor
    | tok_identifier
    ;

format_plain_item
    : tok_string
    | tok_hollerith
    | '/'
    | tok_concat
    | ':'
    | dollar_item   { nonstandard_if_f77($1); }
    ;

dollar_item
    : '$'
    ;

format_prefix
    : tok_integer_const
    | '-' tok_integer_const
    ;

/* ---- CALL and RETURN ---- */

call_no_args_end
    : %empty    { end_call($0, nullptr); }
    ;

call_stmt
    : call_head call_no_args_end tok_eos
    | call_head '(' ')' call_empty_args_end tok_eos
    | call_head '(' actual_arg_list ')' call_args_end tok_eos
    ;

call_empty_args_end
    : %empty    { end_call($-2, nullptr); }
    ;

call_args_end
    : %empty
        { end_call($-3, &$-1); }
    ;

call_head
    : tok_CALL symbolic_name    { scanner.expr_context = true; $$ = $2; }
    ;

actual_arg_list
    : expr
        { $$.link = call_argument(0, $1); }
    | '*' label_ref
        { $$.link = add_to_token_list(0, $2); }
    | actual_arg_list ',' expr
        { $$.link = call_argument($1.link, $3); }
    | actual_arg_list ',' '*' label_ref
        { $$.link = add_to_token_list($1.link, $4); }
    ;

return_stmt
    : tok_RETURN tok_eos            { return_statement($1); }
    | tok_RETURN int_expr tok_eos   { return_statement($1); }
    ;

/* ---- Expressions ---- */

const_expr
    : expr      { const_expression($1); }
    ;

expr
    : eqv_expr  { trace_expression($1); }
    ;

eqv_expr
    : or_expr
    | expr tok_eqv or_expr      { binary_expr_type($1, $2, $3, $$); }
    | expr tok_neqv or_expr     { binary_expr_type($1, $2, $3, $$); }
    ;

or_expr
    : and_expr
    | or_expr tok_or and_expr   { binary_expr_type($1, $2, $3, $$); }
    ;

and_expr
    : not_expr
    | and_expr tok_and not_expr     { binary_expr_type($1, $2, $3, $$); }
    ;

not_expr
    : rel_expr
    | tok_not rel_expr      { unary_expr_type($1, $2, $$); }
    ;

rel_expr
    : arith_expr
    | rel_expr tok_relop rel_expr   { binary_expr_type($1, $2, $3, $$); }
    ;

arith_expr
    : term
    | '-' term                  { folded_unary_expr($1, $2, $$); }
    | '+' term                  { folded_unary_expr($1, $2, $$); }
    | arith_expr '+' term       { folded_expr($1, $2, $3, $$); }
    | arith_expr '-' term       { folded_expr($1, $2, $3, $$); }
    ;

term
    : factor
    | term '/' factor   { divide($1, $2, $3, $$); folded_value($1, $2, $3, $$); }
    | term '*' factor   { folded_expr($1, $2, $3, $$); }
    ;

factor
    : concat_expr
    | concat_expr tok_power factor  { folded_expr($1, $2, $3, $$); }
    ;

concat_expr
    : primary
    | concat_expr tok_concat primary    { binary_expr_type($1, $2, $3, $$); }
    ;

primary
    : name_ref              { trace_name($1); }
    | element_or_call
    | substring_ref
    | numeric_constant      { $$.subclass |= constant | literal; }
    | tok_string            { literal_primary($$, type_char); }
    | tok_hollerith         { literal_primary($$, type_holl); hollerith_portability($1); }
    | tok_logical_const     { literal_primary($$, type_logl); }
    | '(' expr ')'          { $$ = $2; }
    ;

numeric_constant
    : tok_integer_const     { constant_value_class($$, type_intg); }
    | tok_real_const        { constant_value_class($$, type_real); }
    | tok_double_const      { constant_value_class($$, type_dble); }
    | tok_complex_const     { complex_constant_class($$); }
    ;

int_expr
    : arith_expr    { int_expression($1); }
    ;

do_bound_expr
    : arith_expr    { do_bound_expression($1); }
    ;

int_const_expr
    : arith_expr    { int_const_expression($1); }
    ;

dim_expr
    : arith_expr    { dim_expression($1, $$); }
    ;

element_or_call
    : name_ref '(' opt_expr_list ')'
        { element_or_call($1, $3, $$); }
    ;

opt_expr_list
    : %empty        { $$ = Token{}; }
    | expr_list
    ;

expr_list
    : expr
        { $$.link = expression_list_item(0, $1); }
    | expr_list ',' expr
        { $$.link = expression_list_item($1.link, $3); }
    ;

substring_ref
    : name_ref substring_range          { substring_bounds($1); }
    | element_or_call substring_range   { substring_bounds($1); }
    ;

substring_range
    : '(' ':' ')'                           { substring_range(nullptr, nullptr); }
    | '(' arith_expr ':' ')'                { use_if_name($2); substring_range(&$2, nullptr); }
    | '(' ':' arith_expr ')'                { use_if_name($3); substring_range(nullptr, &$3); }
    | '(' arith_expr ':' arith_expr ')'     { use_substring_bounds($2, $4); substring_range(&$2, &$4); }
    ;

name_ref
    : symbolic_name     { name_reference($1, $$); }
    ;

symbolic_name
    : tok_identifier
    ;

label_ref
    : tok_integer_const     { label_reference($1); label_value($$); }
    ;

%%
