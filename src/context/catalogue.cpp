// The catalogue of messages and the composition of a message's text.
#include "context/catalogue.h"
#include <cassert>
#include <cstring>
#include <iterator>

// The groups with the letter their codes begin with and a heading in words. No two letters are the
// same, so the first character of a code tells its group: syntax has S and structure has B. The
// compile-time check further down does not compare these letters with the codes in the catalogue,
// so a new group needs a row here and the same letter in its codes, kept in step by hand.
const MessageGroupRow message_groups[] = {
    {MessageGroup::syntax, 'S', "syntax and layout"},
    {MessageGroup::typing, 'T', "typing and expressions"},
    {MessageGroup::declarations, 'D', "declarations"},
    {MessageGroup::usage, 'U', "usage of variables and statements"},
    {MessageGroup::arguments, 'A', "subprogram arguments and definitions"},
    {MessageGroup::common, 'C', "COMMON blocks"},
    {MessageGroup::portability, 'P', "portability and standard conformance"},
    {MessageGroup::intrinsics, 'I', "intrinsic functions and I/O control lists"},
    {MessageGroup::files, 'F', "files and the run"},
    {MessageGroup::limits, 'L', "limits of the checker"},
    {MessageGroup::structure, 'B', "labels, block structure and constant bounds"},
};
// Worked out from the array itself, so a row added above is counted without a second edit. This
// has to be done where the rows are listed, because sizeof cannot measure an array that is
// declared without its size.
const size_t message_group_count = sizeof message_groups / sizeof message_groups[0];

using enum MessageId;
using enum MessageGroup;
// One-letter names for the severity column of the catalogue. There is none for Severity::info,
// which no row uses at present; a row that needs it has to spell it out or bring its own short
// name here.
constexpr Severity E = Severity::error;
// The severity is given row by row and does not follow from the group: T007, a division by the
// constant zero, is E, while T013, a division by a value that is not constant, is W.
constexpr Severity W = Severity::warning;
// This one is not tied to the portability group. The P rows all have it, but so do T004, C003 and
// I011, which stand in the group of their subject.
constexpr Severity N = Severity::nonstandard;

// Codes: the group's letter and three digits. A group's rows stand
// together in the order of their codes; a new message takes the next number
// of its group, and a code is never renumbered or given to another message,
// since selections, suppressions and baselines name messages by it.
constexpr CatalogueRow catalogue[] = {
    {syntax_error, "S001", E, syntax, "syntax error", "the statement does not parse"},
    {closing_quote_missing, "S002", E, syntax, "Closing quote missing from string",
     "a character constant runs to the end of the statement"},
    {zero_length_string, "S003", W, syntax, "Zero-length string not allowed\n",
     "a character constant holds no character"},
    {badly_formed_operator, "S004", E, syntax, "Badly formed logical/relational operator or constant",
     "a dotted operator or logical constant is not closed"},
    {unknown_operator, "S005", E, syntax, "Unknown logical/relational operator or constant",
     "a dotted word is no operator or logical constant"},
    {illegal_character, "S006", E, syntax, "Illegal character", "a character outside the Fortran character set"},
    {integer_expected, "S007", E, syntax, "integer expected", "a count before H is missing"},
    {zero_length_hollerith, "S008", E, syntax, "Zero-length hollerith constant", "a hollerith constant of 0H"},
    {badly_formed_real, "S009", E, syntax, "Badly formed real constant", "an exponent without digits"},
    {continuation_in_first_statement, "S010", W, syntax, "Continuation mark found in first statement of file",
     "the first line of a file is a continuation line"},
    {continuation_after_comment, "S011", W, syntax, "Continuation follows comment or blank line",
     "a continuation line after a comment or blank line"},
    {statement_out_of_order, "S012", E, syntax, "Statement out of order.",
     "a statement comes where its kind is not allowed"},
    {statement_function_out_of_order, "S013", E, syntax, "statement out of order",
     "a statement function after the executable statements"},
    {missing_end_inserted, "S014", E, syntax, "missing END statement inserted %s",
     "a module ends without END; detail: where"},
    {missing_comma, "S015", E, syntax, "missing comma", "a list lacks a comma"},
    {trailing_comma, "S016", E, syntax, "trailing comma", "a list ends with a comma"},
    {entry_not_allowed, "S017", E, syntax, "You cannot have an entry statement here",
     "ENTRY in a main program or block data"},
    {return_not_allowed, "S018", E, syntax, "You cannot have a RETURN statement here!",
     "RETURN in a main program or block data"},
    {no_executable_statements, "S019", W, syntax, "Module contains no executable statements",
     "a program or subprogram with nothing to execute"},
    {unused_suppression, "S020", W, syntax, "suppression of %s silences nothing",
     "a lintaro: ignore comment names a code it silenced no finding of; detail: the code"},
    {bad_suppression, "S021", W, syntax, "lintaro comment not understood: %s",
     "a lintaro: comment with an unknown directive or code, no code or text after the codes; detail: what"},
    {preprocessor_error, "S022", E, syntax, "Preprocessor error: %s",
     "an error cpp reports in a preprocessed file; detail: its text"},

    {noncomputational_primary, "T001", E, typing, "noncomputational primary in expression",
     "an operand that has no value, such as a subroutine name"},
    {operator_unknown, "T002", E, typing, "oops--operator unknown: type not propagated",
     "the checker met an operator it does not know"},
    {type_mismatch_in_expression, "T003", E, typing, "type mismatch in expression",
     "operands whose types the operator cannot combine"},
    {nonstandard_combination_in_expression, "T004", N, typing, "nonstandard type combination in expression",
     "operand types the standard does not let the operator combine"},
    {integer_quotient_in_exponent, "T005", W, typing, "integer quotient expr used in exponent",
     "a truncating integer division as an exponent"},
    {integer_quotient_to_real, "T006", W, typing, "integer quotient expr converted to real",
     "a truncating integer division whose result becomes real"},
    {division_by_zero, "T007", E, typing, "division by zero attempted", "a division by the constant zero"},
    {unary_operator_unknown, "T008", E, typing, "oops: unary operator type not propagated",
     "the checker met a unary operator it does not know"},
    {nonstandard_usage_in_expression, "T009", N, typing, "nonstandard type usage in expression",
     "an operand type the standard does not allow with the unary operator"},
    {type_mismatch_in_assignment, "T010", E, typing, "type mismatch in assignment statement",
     "a value that cannot be assigned to the variable's type"},
    {nonstandard_combination_in_assignment, "T011", N, typing,
     "nonstandard type combination in assignment statement",
     "an assignment between types the standard does not combine"},
    {truncated_in_assignment, "T012", W, typing, "%s truncated to %s",
     "a value loses precision in an assignment; details: the two types"},
    {possible_division_by_zero, "T013", W, typing, "Possible division by zero",
     "a division by a value that is not constant"},
    {constant_expression_expected, "T014", E, typing, "constant expression expected",
     "an expression that must be constant is not"},
    {computational_expression_expected, "T015", E, typing, "arithmetic, char, or logical expression expected",
     "an expression of no computational type"},
    {integer_type_required, "T016", E, typing, "expression must be integer type", "an expression that must be integer"},
    {numeric_type_required, "T017", E, typing, "expression must be integer, real, or double precision type",
     "an expression that must be integer, real or double precision"},
    {integer_expression_expected, "T018", E, typing, "integer expression expected",
     "a constant expression that must be integer"},
    {integer_dimension_expected, "T019", E, typing, "integer dimension expected", "an array bound that is not integer"},
    {constant_expression_required, "T020", E, typing, "constant expression required",
     "a PARAMETER value that is not constant"},
    {wrong_number_of_subscripts, "T021", E, typing, "array %s referenced with wrong no. of subscripts",
     "an array reference with the wrong number of subscripts; detail: the array"},

    {conflicts_with_implicit_none, "D001", E, declarations, "conflicts with IMPLICIT NONE",
     "an IMPLICIT type after IMPLICIT NONE"},
    {implicit_keyword_ignored, "D002", E, declarations, "unknown keyword -- ignored",
     "IMPLICIT followed by a word other than NONE"},
    {conflicts_with_implicit, "D003", E, declarations, "conflicts with IMPLICIT statement",
     "IMPLICIT NONE after an IMPLICIT type"},
    {implicit_range_order, "D004", E, declarations, "IMPLICIT range must be in alphabetical order",
     "a letter range of IMPLICIT that runs backwards"},
    {symbol_redeclared, "D005", E, declarations, "Symbol redeclared:  %s",
     "a name given a type or made a statement function twice; detail: the name"},
    {cannot_be_dimensioned, "D006", E, declarations, "Entity cannot be dimensioned:  %s",
     "dimensions for a name that cannot be an array; detail: the name"},
    {array_redimensioned, "D007", E, declarations, "Array redimensioned", "an array given dimensions twice"},
    {illegal_equivalence, "D008", E, declarations, "illegal to equivalence these",
     "EQUIVALENCE of names that cannot share storage"},
    {intrinsic_and_external, "D009", E, declarations, "Cannot declare same subprogram both intrinsic and external: %s",
     "a name in both INTRINSIC and EXTERNAL; detail: the name"},
    {must_be_integer, "D010", E, declarations, "Variable must be an integer:  %s",
     "a variable that must be integer is not; detail: the name"},
    {must_be_parameter, "D011", E, declarations, "must be a parameter", "a name that must be a PARAMETER is not"},
    {undeclared_type_in_module, "D012", W, declarations, "Identifiers of undeclared type in module %s:",
     "a name whose type is not declared, under -declare or IMPLICIT NONE"},
    {possibly_undeclared_array, "D013", W, declarations, "Warning in module %s: possibly undeclared array%s:",
     "a dummy argument used with parentheses but never dimensioned"},

    {no_path_to_statement, "U001", E, usage, "No path to this statement", "a statement that cannot be reached"},
    {not_set_at_return, "U002", W, usage, "%s not set when RETURN encountered",
     "a function returns before its result is set; detail: the name"},
    {declared_never_referenced, "U003", W, usage, "Variables declared but never referenced in module %s:",
     "a variable or dummy argument the module never uses"},
    {set_never_used, "U004", W, usage, "Variables set but never used in module %s:",
     "a variable given a value that is never used"},
    {used_before_set, "U005", W, usage, "Variables used before set in module %s:",
     "a variable used before any statement sets it"},
    {may_be_used_before_set, "U006", W, usage, "Variables may be used before set in module %s:",
     "a variable that may be used before it is set"},
    {function_modifies_arguments, "U007", W, usage, "Function %s modifies some of its arguments",
     "a function with a side effect on its arguments"},
    {function_modifies_common, "U008", W, usage, "Function %s modifies some common variables",
     "a function with a side effect on COMMON"},

    {statement_function_argument_count, "A001", E, arguments, "function invoked with incorrect number of arguments",
     "a statement function called with the wrong number of arguments"},
    {statement_function_argument_type, "A002", E, arguments, "function argument is of incorrect datatype",
     "a statement function argument of the wrong type"},
    {varying_argument_count, "A003", W, arguments, "Subprogram %s: varying number of arguments:",
     "a call and a definition, or two calls, with different numbers of arguments"},
    {argument_type_mismatch, "A004", W, arguments, "Subprogram %s:  argument data type mismatch",
     "an actual and a dummy argument of different types"},
    {argument_arrayness_mismatch, "A005", W, arguments, "Subprogram %s:  argument arrayness mismatch",
     "an array passed for a scalar or the other way round, or arrays of different sizes"},
    {argument_usage_mismatch, "A006", W, arguments, "Subprogram %s:  argument usage mismatch",
     "a constant passed to a dummy argument that is set, or an unset one to one used first"},
    {subprogram_multiply_defined, "A007", W, arguments, "Subprogram %s multiply defined:",
     "a subprogram defined more than once"},
    {subprogram_invoked_inconsistently, "A008", W, arguments, "Subprogram %s invoked inconsistently:",
     "a subprogram used with different types or as both function and subroutine"},
    {subprogram_never_defined, "A009", W, arguments, "Subprogram %s never defined",
     "a subprogram called or declared EXTERNAL that no file defines"},
    {subprogram_never_invoked, "A010", W, arguments, "Subprogram %s never invoked",
     "a subprogram defined but never called"},

    {in_two_common_blocks, "C001", E, common, "Variable cannot be in two different common blocks",
     "a variable in two COMMON blocks"},
    {cannot_be_in_common, "C002", E, common, "Item cannot be placed in common",
     "a name that cannot be in COMMON, such as a dummy argument"},
    {common_mixed_character, "C003", N, common,
     "Common block %s line %s module %s has mixed\n  character and non-character variables (may not be portable)",
     "a COMMON block holding character and other variables"},
    {common_long_after_short, "C004", N, common,
     "Common block %s line %s module %s has long data type\n  following short data type (may not be portable)",
     "a COMMON block with a longer type after a shorter one"},
    {common_never_defined, "C005", W, common, "Common block %s never defined",
     "a COMMON block named in no declaration that holds variables"},
    {common_varying_length, "C006", W, common, "Common block %s: varying length:",
     "a COMMON block declared with different lengths"},
    {common_type_mismatch, "C007", W, common, "Common block %s: data type mismatch",
     "a COMMON block whose declarations differ in type at a word or position"},
    {common_array_mismatch, "C008", W, common, "Common block %s: array dimen/size mismatch",
     "a COMMON block whose arrays differ in dimensions or size"},

    {nonstandard_syntax, "P001", N, portability, "Nonstandard syntax", "a construct the standard does not have"},
    {nonstandard_inline_comment, "P002", N, portability, "Nonstandard syntax : inline comment",
     "a comment after ! on a statement line"},
    {nonstandard_past_column_72, "P003", N, portability, "Nonstandard syntax : characters past 72 columns",
     "a statement line with text past column 72"},
    {hollerith_not_portable, "P004", N, portability, "hollerith constant may not be portable",
     "a hollerith constant"},
    {name_longer_than_six, "P005", N, portability, "Names longer than 6 chars in module %s (nonstandard):",
     "a name longer than the standard's six characters"},
    {name_nonstandard_characters, "P006", N, portability, "Names containing nonstandard characters in module %s:",
     "a name with characters other than letters and digits"},
    {name_not_unique_in_six, "P007", N, portability,
     "Identifiers which are not unique in first six chars in module %s:",
     "names that agree in their first six characters, under -sixchar"},
    {mixed_types_equivalenced, "P008", N, portability, "Mixed types equivalenced in module %s (not portable):",
     "EQUIVALENCE of variables of different types"},
    {file_contains_tabs, "P009", N, portability, "file contains tabs.  May not be portable.",
     "a source file with tab characters, under -portability"},

    {unknown_intrinsic, "I001", W, intrinsics, "Unknown intrinsic function:  %s \nTreated as if user-defined",
     "a name in INTRINSIC that is no intrinsic function; detail: the name"},
    {invalid_type_for_intrinsic, "I002", W, intrinsics, "Declared type  %s  is invalid for intrinsic function:  %s",
     "an intrinsic function declared with a type it cannot have; details: type and name"},
    {intrinsic_argument_count, "I003", E, intrinsics, "intrinsic function used with wrong number of arguments:  %s",
     "an intrinsic function called with the wrong number of arguments; detail: the name"},
    {intrinsic_argument_type, "I004", E, intrinsics, "illegal argument data type for intrinsic function",
     "an argument type the intrinsic function does not take"},
    {intrinsic_argument_types_differ, "I005", E, intrinsics, "intrinsic function argument data types differ",
     "arguments of one intrinsic call with different types"},
    {unrecognized_io_keyword, "I006", W, intrinsics, "Unrecognized keyword %s --\n  Lintaro may process incorrectly",
     "an unknown keyword in an I/O control list; detail: the keyword"},
    {nonstandard_unrecognized_io_keyword, "I007", N, intrinsics,
     "Nonstandard syntax : unrecognized keyword %s --\n  Lintaro may process incorrectly",
     "an unknown keyword in an I/O control list, under -f77; detail: the keyword"},
    {io_keyword_out_of_context, "I008", E, intrinsics, "keyword illegal in this context",
     "a control list keyword the statement does not take"},
    {control_specifier_type, "I009", E, intrinsics, "control specifier is incorrect type",
     "a control list value of the wrong kind"},
    {io_variable_required, "I010", E, intrinsics, "variable required",
     "a control list item the statement sets is not a variable"},
    {nonstandard_intrinsic, "I011", N, intrinsics, "Nonstandard intrinsic function:  %s",
     "a double complex or bit intrinsic function, under -dcomplex and -f77; detail: the name"},

    {cannot_open_file, "F001", E, files, "Cannot open file %s", "a file argument that cannot be opened"},
    {include_not_opened, "F002", E, files, "error opening include file %s",
     "an INCLUDE file that is not found or cannot be opened"},
    {cannot_read_file, "F003", E, files, "Cannot read file %s: %s", "a read error on an input file"},
    {cannot_open_project_output, "F004", E, files, "Cannot open %s for output",
     "a project file that cannot be created"},
    {cannot_write_project_file, "F005", E, files, "Cannot write project file %s: %s",
     "a project file that cannot be written in full; the old one stays"},
    {cannot_write_report, "F006", E, files, "lintaro: cannot write the report to %s: %s",
     "the report cannot be written"},
    {project_input_disallowed, "F007", E, files, "Input from %s disallowed in project mode",
     "a project file given to a run that writes project files"},
    {cpp_not_installed, "F008", E, files, "Cannot preprocess file %s: cpp is not installed (Debian package cpp)",
     "a file to preprocess when no cpp can be run; the file is not checked"},

    {parser_stack_overflow, "L001", E, limits, "yacc stack overflow", "a statement nested deeper than the parser holds"},
    {includes_nested_too_deep, "L002", E, limits, "Oops! include files nested too deep",
     "INCLUDE files nested deeper than the checker holds"},

    {label_not_defined, "B001", E, structure, "label %s not defined",
     "a statement refers to a label no statement of the module has; detail: the label"},
    {label_defined_twice, "B002", E, structure, "label %s already defined at line %s",
     "two statements of one module carry the same label; details: the label and the first line"},
    {label_not_executable, "B003", E, structure, "label %s is not on an executable statement",
     "a jump or a DO names the label of a FORMAT or specification statement; detail: the label"},
    {label_not_format, "B004", E, structure, "label %s is not on a FORMAT statement",
     "an I/O statement names the label of another statement as its format; detail: the label"},
    {label_never_referenced, "B005", W, structure, "Labels defined but never referenced in module %s:",
     "labels that no statement refers to; detail: the module"},
    {closer_without_opener, "B006", E, structure, "%s without a matching %s",
     "END IF, ELSE IF, ELSE or END DO outside the block it closes; details: the statement and the block"},
    {block_not_closed, "B007", E, structure, "%s not closed before END",
     "a block IF or DO loop still open at the END of the module; detail: the block"},
    {block_closed_out_of_order, "B008", E, structure, "%s ends the %s of line %s inside the %s of line %s",
     "a block ends while a block opened inside it is still open; details: the closer and the two blocks"},
    {do_terminal_before_do, "B009", E, structure, "terminal statement %s of the DO loop comes before it",
     "a DO names the label of a statement above it as its terminal; detail: the label"},
    {jump_into_block, "B010", W, structure, "jump to label %s into the %s of line %s",
     "a jump from outside a DO loop or IF block to a label inside it; details: the label and the block"},
    {forbidden_do_terminal, "B011", W, structure, "DO loop of line %s may not end on %s",
     "a DO loop's terminal statement is one the standard does not allow there; details: the loop and the statement"},
    {blocks_nested_too_deep, "B012", E, structure, "blocks nested more than %s deep",
     "block IFs and DO loops nested deeper than the checker follows; detail: the limit"},
    {else_after_else, "B013", E, structure, "%s after the ELSE of the block IF of line %s",
     "ELSE IF or ELSE after the ELSE of its block IF; details: the statement and the block"},
    {subscript_out_of_bounds, "B014", W, structure, "subscript %s of %s out of bounds %s",
     "a constant subscript outside the constant bounds of its dimension; details: value, array, bounds"},
    {loop_subscript_out_of_bounds, "B015", W, structure,
     "subscript of %s reaches %s in the DO loop of line %s, out of bounds %s",
     "a subscript I, I + c or I - c outside its bounds for some value of a DO loop over I; "
     "details: array, value, loop, bounds"},
    {substring_out_of_bounds, "B016", W, structure, "substring bound %s of %s out of 1:%s",
     "a constant substring bound outside the constant length of a character variable; details: value, name, length"},
};

// The compiler counts the rows, as the array has no size written out. By the check below this is
// the same number as MessageId::count, which makes it the first value that is no valid id;
// catalogue_row tests against it.
const size_t catalogue_size = std::size(catalogue);

namespace {

// Compares each row's id with its place in the table, which is what lets catalogue_row use an id
// as an index. For example, the 22 S rows fill the places 0 to 21, so noncomputational_primary,
// the row of T001, must have the id 22. Being constexpr, like the table, it can run inside
// static_assert.
constexpr bool rows_follow_ids() {
    // The loop runs over the rows there are and not over the ids, so it stays inside the table
    // when rows are missing. A row left out in the middle shows at once, because the next row then
    // has an id one higher than its place.
    for (size_t i = 0; i < std::size(catalogue); i++)
        if (static_cast<size_t>(catalogue[i].id) != i) return false;
    // A row left out at the very end moves no other row and passes the loop; only this comparison
    // finds it. It relies on count standing right after the last real id in the enum, so a new id
    // has to go before count.
    return std::size(catalogue) == static_cast<size_t>(MessageId::count);
}
// Stops the build when a row is left out, repeated or moved, which would otherwise give messages
// the code and text of another one. Only ids are compared: whether the codes run on without a gap,
// fit their group and have the right number of marks is up to whoever edits the table.
static_assert(rows_follow_ids(), "one catalogue row per message id, in the order of the ids");

}  // namespace

// The way from a finding to its row, without a search; taken_by_baseline gets the code for its key
// through it. The reference leads into the constant table, so it stays good for the whole run.
const CatalogueRow &catalogue_row(MessageId id) {
    // MessageId::count is a value of the enum but no message, and it is the lowest one turned away
    // here. A build with NDEBUG drops the test, and a wrong id would then read past the table, so
    // the caller has to pass a real one.
    assert(static_cast<size_t>(id) < catalogue_size);
    // The place is not the number in the code: integer_expected is S007 but stands at 6, since
    // places start at 0, and T001 stands at 22, since numbers start again in each group.
    return catalogue[static_cast<size_t>(id)];
}

// The way from a code given as text to its row. Null means that no message has the code, and
// read_entry refuses a baseline line on that answer. The argument itself must not be null, because
// strcmp reads it.
const CatalogueRow *find_catalogue_code(const char *code) {
    // A plain search from the front: the table follows the ids, and its groups come as S, T, D, U
    // and so on, not in the order of the alphabet, so a binary search by code would not work. No
    // code stands twice, so the first match is the only one. Case and zeros count: neither s001
    // nor S1 finds S001.
    for (const CatalogueRow &row : catalogue)
        if (std::strcmp(row.code, code) == 0) return &row;
    // Also the answer for an empty text and for a letter alone, such as T; this function does not
    // select whole groups.
    return nullptr;
}

// Takes the letter from message_groups and not from the codes, so a group has its letter even
// while no message belongs to it.
char group_letter(MessageGroup group) {
    // Searched by the group's value, so the rows of message_groups may stand in any order, unlike
    // those of the catalogue, whose places must equal their ids.
    for (const MessageGroupRow &g : message_groups)
        if (g.group == group) return g.letter;
    // Reached only for a group without a row in message_groups. No group has '?' as its letter, so
    // the result cannot be mistaken for a real one.
    return '?';
}

// The number of details a message needs, read from its text so that it is not kept a second time
// in the row. T007 has 0, B001 has 1, T012 has 2 and B008, with its closer and two blocks with
// their lines, has 5.
unsigned detail_count(const CatalogueRow &row) {
    unsigned n = 0;
    // The step of 2 is the length of the mark; without it strstr would find the same mark again
    // and the loop would not end. When the text ends with a mark, as that of T012 does, p + 2 is
    // the closing null, where the next search finds nothing.
    for (const char *p = std::strstr(row.text, "%s"); p != nullptr; p = std::strstr(p + 2, "%s")) n++;
    return n;
}

// Fills the marks from left to right, so T012 with the details real and integer gives "real
// truncated to integer". The text is not passed to printf: %s is the only mark known, and any
// other % would come out as it stands. Whoever changes the number or order of the marks in a row
// has to change the calls that compose it as well.
std::string compose_text(const CatalogueRow &row, std::initializer_list<const char *> details) {
    // Checks that the call and the row agree, so S014 with no detail or with two stops here. With
    // NDEBUG the loop below copes with both cases: a mark without a detail is left empty, and
    // details beyond the last mark are not used.
    assert(details.size() == detail_count(row));
    std::string text;
    // Details are matched by position only, one for each mark. The list belongs to the call and
    // may be gone after it, so the characters are copied into text and no pointer from it is held.
    const char *const *next = details.begin();
    // The start of the part of the row's text not copied yet. Marks are looked for in that text
    // and not in the result, so a detail that holds %s itself, such as an odd file name, comes out
    // unchanged and takes no other detail's place.
    const char *p = row.text;
    // p must keep its old value through the body, which copies from p up to the mark; it moves
    // past the mark only afterwards. A text without marks skips the body and is copied whole after
    // the loop.
    for (const char *mark; (mark = std::strstr(p, "%s")) != nullptr; p = mark + 2) {
        // For B002 the first turn copies the 6 characters of "label " and the second the words
        // between the two marks. The length is 0 when the text begins with a mark, as in B006, and
        // then nothing is added.
        text.append(p, static_cast<size_t>(mark - p));
        if (next != details.end()) {
            // A null detail adds nothing but still uses up its mark, so the details after it stay
            // with their own marks. D013 with SUB1 and null gives "Warning in module SUB1:
            // possibly undeclared array:", and with s as its second detail it says "arrays:".
            if (*next != nullptr) text += *next;
            ++next;
        }
    }
    // Adds what follows the last mark. Line breaks in a row's text are kept, so the result is not
    // always one line: S003 ends with a break and C003 has one in the middle.
    text += p;
    return text;
}

// Gives the severity as a lower-case word. The words are string literals, which last for the whole
// run, so the caller may hold the pointer and must not free it.
const char *severity_name(Severity s) {
    // There is no default on purpose of the check it leaves possible: a compiler with -Wswitch can
    // point out a severity that is added to the enum but not here.
    switch (s) {
    case Severity::error: return "error";
    case Severity::warning: return "warning";
    case Severity::nonstandard: return "nonstandard";
    case Severity::info: return "info";
    }
    // Reached only for a value that is none of those named above, which a cast can produce.
    // Without a return here the function would run off its end, which is undefined.
    return "warning";
}
