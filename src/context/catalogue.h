// The catalogue of messages: one row per distinct message the checker
// gives, with its stable code, its severity, its group, its text as the
// classic report prints it and a one-line summary. The message routines
// and the renderers of findings read it; selecting messages by code,
// suppressing them and explaining them will read it too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <initializer_list>

// The printed kind follows the severity: an error is an "Error", every
// other kind of warning a "Warning"; info is for notes that are no finding
// of the checked source.
enum class Severity : uint8_t { error, warning, nonstandard, info };

// A code is the group's letter and three digits (S001); a prefix of it,
// such as the letter alone, names a whole group.
enum class MessageGroup : uint8_t {
    syntax,       // S: syntax and layout of the source
    typing,       // T: types of expressions and assignments
    declarations, // D: declarations and IMPLICIT
    usage,        // U: set, used and reachable, end-of-module usage lists
    arguments,    // A: subprogram arguments, calls and definitions across files
    common,       // C: COMMON blocks, in a module and across files
    portability,  // P: portability and conformance to the standard
    intrinsics,   // I: intrinsic functions and I/O control lists
    files,        // F: files that cannot be opened, read or written
    limits,       // L: capacities of the checker
    structure,    // B: labels, block structure and constant bounds
};

// The severity as the machine formats and the catalogue's document name it.
const char *severity_name(Severity s);

struct MessageGroupRow {
    MessageGroup group;
    char letter;
    const char *name;
};
extern const MessageGroupRow message_groups[];
extern const size_t message_group_count;

enum class MessageId : uint16_t {
    // S: syntax and layout
    syntax_error,
    closing_quote_missing,
    zero_length_string,
    badly_formed_operator,
    unknown_operator,
    illegal_character,
    integer_expected,
    zero_length_hollerith,
    badly_formed_real,
    continuation_in_first_statement,
    continuation_after_comment,
    statement_out_of_order,
    statement_function_out_of_order,
    missing_end_inserted,
    missing_comma,
    trailing_comma,
    entry_not_allowed,
    return_not_allowed,
    no_executable_statements,
    unused_suppression,
    bad_suppression,
    preprocessor_error,
    // T: typing and expressions
    noncomputational_primary,
    operator_unknown,
    type_mismatch_in_expression,
    nonstandard_combination_in_expression,
    integer_quotient_in_exponent,
    integer_quotient_to_real,
    division_by_zero,
    unary_operator_unknown,
    nonstandard_usage_in_expression,
    type_mismatch_in_assignment,
    nonstandard_combination_in_assignment,
    truncated_in_assignment,
    possible_division_by_zero,
    constant_expression_expected,
    computational_expression_expected,
    integer_type_required,
    numeric_type_required,
    integer_expression_expected,
    integer_dimension_expected,
    constant_expression_required,
    wrong_number_of_subscripts,
    // D: declarations
    conflicts_with_implicit_none,
    implicit_keyword_ignored,
    conflicts_with_implicit,
    implicit_range_order,
    symbol_redeclared,
    cannot_be_dimensioned,
    array_redimensioned,
    illegal_equivalence,
    intrinsic_and_external,
    must_be_integer,
    must_be_parameter,
    undeclared_type_in_module,
    possibly_undeclared_array,
    // U: usage
    no_path_to_statement,
    not_set_at_return,
    declared_never_referenced,
    set_never_used,
    used_before_set,
    may_be_used_before_set,
    function_modifies_arguments,
    function_modifies_common,
    // A: subprogram arguments
    statement_function_argument_count,
    statement_function_argument_type,
    varying_argument_count,
    argument_type_mismatch,
    argument_arrayness_mismatch,
    argument_usage_mismatch,
    subprogram_multiply_defined,
    subprogram_invoked_inconsistently,
    subprogram_never_defined,
    subprogram_never_invoked,
    // C: COMMON
    in_two_common_blocks,
    cannot_be_in_common,
    common_mixed_character,
    common_long_after_short,
    common_never_defined,
    common_varying_length,
    common_type_mismatch,
    common_array_mismatch,
    // P: portability and the standard
    nonstandard_syntax,
    nonstandard_inline_comment,
    nonstandard_past_column_72,
    hollerith_not_portable,
    name_longer_than_six,
    name_nonstandard_characters,
    name_not_unique_in_six,
    mixed_types_equivalenced,
    file_contains_tabs,
    // I: intrinsics and I/O control lists
    unknown_intrinsic,
    invalid_type_for_intrinsic,
    intrinsic_argument_count,
    intrinsic_argument_type,
    intrinsic_argument_types_differ,
    unrecognized_io_keyword,
    nonstandard_unrecognized_io_keyword,
    io_keyword_out_of_context,
    control_specifier_type,
    io_variable_required,
    nonstandard_intrinsic,
    // F: files and the run
    cannot_open_file,
    include_not_opened,
    cannot_read_file,
    cannot_open_project_output,
    cannot_write_project_file,
    cannot_write_report,
    project_input_disallowed,
    cpp_not_installed,
    // L: limits
    parser_stack_overflow,
    includes_nested_too_deep,
    // B: labels, blocks and bounds
    label_not_defined,
    label_defined_twice,
    label_not_executable,
    label_not_format,
    label_never_referenced,
    closer_without_opener,
    block_not_closed,
    block_closed_out_of_order,
    do_terminal_before_do,
    jump_into_block,
    forbidden_do_terminal,
    blocks_nested_too_deep,
    else_after_else,
    subscript_out_of_bounds,
    loop_subscript_out_of_bounds,
    substring_out_of_bounds,
    count
};

struct CatalogueRow {
    MessageId id;
    const char *code;
    Severity severity;
    MessageGroup group;
    // As the classic report prints it; each "%s" stands for a detail the
    // call site gives (a name, a type), in order, and nothing else in the
    // text is special.
    const char *text;
    const char *summary;
};
extern const CatalogueRow catalogue[];
extern const size_t catalogue_size;

const CatalogueRow &catalogue_row(MessageId id);
// The row of a code, or none.
const CatalogueRow *find_catalogue_code(const char *code);
char group_letter(MessageGroup group);
// How many details the row's text takes.
unsigned detail_count(const CatalogueRow &row);
// The row's text with its "%s" replaced by the details in order; a missing
// detail reads as empty.
std::string compose_text(const CatalogueRow &row, std::initializer_list<const char *> details);
