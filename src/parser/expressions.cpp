// Constant classes, label values and the expression traces.
#include "parser/expressions.h"
#include "parser/subscripts.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/numbers.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/references.h"
#include "types/typing.h"
#include "symtab/expression_props.h"
#include <cstdio>

// Turns the tokens the expression grammar hands over into classed values and checks them against
// what their place allows. The type code sits in the low four bits of tclass and properties such
// as constant and identifier are bits of subclass, so the checks mask the one and test the other.
// A failed check reports at the token's line and column and returns normally, so parsing goes on.
// A bare name is marked used by the action that consumes it, through use_if_name.
void constant_value_class(Token &t, TypeCode type) {
    t.tclass = type;
    t.subclass = 0;
}

void complex_constant_class(Token &t) {
    // Read first, because constant_value_class sets subclass to 0 and the mark would be lost.
    bool double_complex = (t.subclass & double_complex_parts) != 0;
    if (double_complex && settings.f77) report_message(MessageId::nonstandard_syntax, t.line, t.col);
    constant_value_class(t, double_complex ? type_dcpx : type_cplx);
}

void literal_primary(Token &t, TypeCode type) {
    if (settings.grammar) std::fprintf(run.list_file, "\nproduction: S%s", t.value.text);
    t.tclass = type;
    t.subclass = constant;
}

void hollerith_portability(const Token &t) {
    if (settings.portability) report_message(MessageId::hollerith_not_portable, t.line, t.col);
}

void label_value(Token &t) {
    t.tclass = label_class;
    t.subclass = 0;
}

void trace_expression(const Token &e) {
    if (settings.grammar)
        std::fprintf(run.list_file, "\nexpr: class=0x%x subclass=0x%x", (unsigned)(uint16_t)e.tclass,
                     (unsigned)e.subclass);
}

void trace_name(const Token &name) {
    if (settings.grammar)
        std::fprintf(run.list_file, "\nproduction: S%s", slot_name(static_cast<uint16_t>(name.value.integer)));
}

void use_if_name(const Token &e) {
    if (e.subclass & identifier) mark_used(e);
}

void use_substring_bounds(const Token &lower, const Token &upper) {
    use_if_name(lower);
    use_if_name(upper);
}

void name_reference(const Token &name, Token &result) {
    declare_if_new(name);
    primary_type(name, result);
}

void divide(const Token &left, const Token &op, const Token &right, Token &result) {
    // The divisor's properties are read before the result is written.
    bool constant_divisor = (right.subclass & constant) != 0;
    binary_expr_type(left, op, right, result);
    if (settings.division && !constant_divisor) report_message(MessageId::possible_division_by_zero, op.line, op.col);
}

void const_expression(const Token &e) {
    int type = e.tclass & 0xF;
    // At most one message comes out: the type is looked at only once the expression is known to be
    // constant. Type codes above type_char are refused, except type_dcpx.
    if (!(e.subclass & constant))
        report_message(MessageId::constant_expression_expected, e.line, e.col);
    else if (type == type_undf || (type > type_char && type != type_dcpx))
        report_message(MessageId::computational_expression_expected, e.line, e.col);
}

void int_expression(const Token &e) {
    use_if_name(e);
    if ((e.tclass & 0xF) != type_intg) report_message(MessageId::integer_type_required, e.line, e.col);
}

void do_bound_expression(const Token &e) {
    use_if_name(e);
    int type = e.tclass & 0xF;
    if (type != type_intg && type != type_real && type != type_dble)
        report_message(MessageId::numeric_type_required, e.line, e.col);
}

void int_const_expression(const Token &e) {
    use_if_name(e);
    if (!(e.subclass & constant))
        report_message(MessageId::constant_expression_expected, e.line, e.col);
    else if ((e.tclass & 0xF) != type_intg)
        report_message(MessageId::integer_expression_expected, e.line, e.col);
}

// The bound's value when it is an integer constant, else 0; the constant bit
// of the result says which, for the extent of a bound pair.
void dim_expression(const Token &e, Token &result) {
    use_if_name(e);
    dimension_value(e);
    bool integer = (e.tclass & 0xF) == type_intg;
    if (!integer) report_message(MessageId::integer_dimension_expected, e.line, e.col);
    bool known = integer && (e.subclass & constant);
    // constant_value is called only for an integer constant; a real constant such as 2.5 gives 0
    // here, like a variable bound.
    result.value.integer = known ? constant_value(e) : 0;
    // The bit is only cleared here, never set. bound_extent needs it on both bounds: 0:9 gives 9 -
    // 0 + 1 = 10, while 0:N gives 0.
    if (!known) result.subclass = static_cast<uint16_t>(result.subclass & ~constant);
}

void element_or_call(const Token &name, Token &list, Token &result) {
    if (name.subclass & whole_array) {
        check_subscripts(name, list);
        constant_subscripts(name, list);
        trace_arglist("array", list);
        // One element is no longer the whole array, so the bit must not pass on to the result. The
        // result's tclass is not written on this path.
        result.subclass = static_cast<uint16_t>(name.subclass & ~whole_array);
        return;
    }
    // An empty list F() places its messages at the name, like no list.
    Token *args = list.link != 0 ? &list : nullptr;
    reference_function(name, args);
    function_result_type(name, args, result);
    trace_arglist("function", list);
}

uint32_t expression_list_item(uint32_t head, const Token &item) {
    // A bare name in a list goes through mark_actual_argument instead of use_if_name; other
    // expressions are only appended.
    if (item.subclass & identifier) mark_actual_argument(item);
    return add_to_token_list(head, item);
}
