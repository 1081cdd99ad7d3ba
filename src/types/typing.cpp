// Expression typing: operand and result types, the type warnings of
// operators and assignments, integer quotients, and constant folding.
#include "types/typing.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/intrinsics.h"
#include "symtab/local_symbols.h"
#include "symtab/expression_props.h"
#include <cstdio>
#include <cstring>

// Operators + - * / ** (rows: left operand type, columns: right).
const int8_t arith_table[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 4, 0, 0, 0},
    {0, 2, 2, 3, 4, 0, 0, 0},
    {0, 3, 3, 3, 0, 0, 0, 0},
    {0, 4, 4, 0, 4, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

// Relational operators.
const int8_t relational_table[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 5, 5, 5, 5, 0, 0, -5},
    {0, 5, 5, 5, 5, 0, 0, 0},
    {0, 5, 5, 5, 0, 0, 0, 0},
    {0, 5, 5, 0, 5, 0, 0, 0},
    {0, 0, 0, 0, 0, -5, 0, -5},
    {0, 0, 0, 0, 0, 0, 5, 0},
    {0, -5, 0, 0, 0, -5, 0, -5},
};

// Assignment: the type the value takes (rows: the target's type).
const int8_t assignment_table[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 0, 0, -1},
    {0, 2, 2, 2, 2, 0, 0, 0},
    {0, 3, 3, 3, 3, 0, 0, 0},
    {0, 4, 4, 4, 4, 0, 0, 0},
    {0, 0, 0, 0, 0, 5, 0, -5},
    {0, 0, 0, 0, 0, 0, 6, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

int type_of(const Token &t) { return t.tclass & 0xF; }

bool is_real_kind(int type) { return type == type_real || type == type_dble || type == type_cplx; }

// 16-bit two's complement of any wider result.
int16_t wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFF)); }

void mark_if_name(const Token &t) {
    if (t.subclass & identifier) mark_used(t);
}

}  // namespace

void primary_type(const Token &name, Token &result) {
    const LocalSymbol *e = local_entry(token_slot(name));
    uint16_t sub = identifier;
    int16_t cls = 0;
    if (e != nullptr) {
        cls = static_cast<int16_t>(symbol_type(*e) + 16 * e->storage_class);
        if (e->storage_class == class_variable) {
            sub |= has_flag(*e, sym::parameter) ? constant : lvalue;
            if (has_flag(*e, sym::array)) sub |= whole_array;
            if (e->flags & (sym::set | sym::in_common | sym::parameter | sym::argument)) sub |= has_value;
            if (has_flag(*e, sym::assigned)) sub |= was_assigned;
            if (has_flag(*e, sym::used_before_set)) sub |= was_used_before_set;
        } else if (e->storage_class == class_stmt_fun) {
            sub |= stmt_fun_ref;
        }
    }
    result.tclass = cls;
    result.subclass = sub;
    if (settings.grammar)
        std::fprintf(run.list_file, "\nprimary %s: class=0x%x subclass=0x%x", slot_name(token_slot(name)),
                     (unsigned)(uint16_t)cls, (unsigned)sub);
}

void function_result_type(const Token &name, const Token *list, Token &result) {
    const LocalSymbol *e = local_entry(token_slot(name));
    int t = type_undf;
    if (e != nullptr && has_flag(*e, sym::intrinsic) && e->intrinsic != nullptr) {
        t = e->intrinsic->result_type;
        if (t == type_genr) {
            const Token *first = list != nullptr ? linked_token(list->link) : nullptr;
            t = first != nullptr ? type_of(*first) : type_undf;
            if (t == type_cplx && std::strcmp(e->name, "ABS") == 0) t = type_real;
        }
    } else if (e != nullptr) {
        t = symbol_type(*e);
    }
    result.tclass = static_cast<int16_t>(t);
    result.subclass = 0;
}

int16_t int_power(int16_t a, int16_t n) {
    if (n == 1) return a;
    if (n == 0) return 1;
    if (n < 0) {
        // -32768 has no positive counterpart, and a power that is 0 has no
        // reciprocal: both fold to 0.
        if (n == INT16_MIN) return 0;
        int16_t p = int_power(a, static_cast<int16_t>(-n));
        if (p == 0) return 0;
        return static_cast<int16_t>(1 / p);
    }
    int16_t c = int_power(a, static_cast<int16_t>(n >> 1));
    int16_t square = wrap16(int32_t(c) * c);
    return (n & 1) ? wrap16(int32_t(a) * square) : square;
}

int16_t fold_integer(int op, int16_t l, int16_t r) {
    switch (op) {
    case '*': return wrap16(int32_t(l) * r);
    case '+': return wrap16(int32_t(l) + r);
    case '-': return wrap16(int32_t(l) - r);
    case '/': return r == 0 ? 0 : wrap16(int32_t(l) / r);
    case tok_and: return static_cast<int16_t>(l & r);
    case tok_or: return static_cast<int16_t>(l | r);
    case tok_eqv: return static_cast<int16_t>(~(l ^ r));
    case tok_neqv: return static_cast<int16_t>(l ^ r);
    case tok_power: return int_power(l, r);
    default:
        print_stderr("Oops--invalid int expr operator");
        return 0;
    }
}

void binary_expr_type(const Token &left, const Token &op, const Token &right, Token &result) {
    int lt = type_of(left), rt = type_of(right);
    int d = 0;
    if (lt > 7) {
        report_message(MessageId::noncomputational_primary, left.line, left.col);
    } else if (rt > 7) {
        report_message(MessageId::noncomputational_primary, right.line, right.col);
    } else {
        int g;
        switch (op.tclass) {
        case '+':
        case '-':
        case '*':
        case '/':
        case tok_power: g = arith_table[lt][rt]; break;
        case tok_relop: g = relational_table[lt][rt]; break;
        case tok_and:
        case tok_or:
        case tok_eqv:
        case tok_neqv:
            g = (lt == type_logl && rt == type_logl) ? type_logl : (lt == type_intg && rt == type_intg) ? -type_intg : 0;
            break;
        case tok_concat: g = (lt == type_char && rt == type_char) ? type_char : 0; break;
        default:
            report_message(MessageId::operator_unknown, op.line, op.col);
            g = lt;
        }
        d = g;
        if (lt != 0 && rt != 0) {
            if (g == 0) {
                report_message(MessageId::type_mismatch_in_expression, op.line, op.col);
            } else if (g < 0) {
                report_message(MessageId::nonstandard_combination_in_expression, op.line, op.col);
                d = -g;
            }
        }
    }
    bool both_constant = (left.subclass & constant) && (right.subclass & constant);
    bool quotient_in = (left.subclass & int_quotient) || (right.subclass & int_quotient);
    // The operands are read before the result overwrites them: the result
    // may be the left operand's own slot on the parser's stack.
    Token l = left, r = right;
    result.tclass = static_cast<int16_t>(d);
    result.subclass = both_constant ? constant : 0;
    if (d == type_intg && (op.tclass == '/' || quotient_in)) result.subclass |= int_quotient;
    if (quotient_in) {
        int e = d;
        if (d == type_logl && lt <= 7 && rt <= 7) e = arith_table[lt][rt];
        if (op.tclass == tok_power && (r.subclass & int_quotient)) {
            report_message(MessageId::integer_quotient_in_exponent, op.line, op.col);
            if (!(l.subclass & int_quotient)) result.subclass &= static_cast<uint16_t>(~int_quotient);
        } else if (is_real_kind(e)) {
            report_message(MessageId::integer_quotient_to_real, op.line, op.col);
        }
    }
    mark_if_name(l);
    mark_if_name(r);
    if ((result.subclass & constant) && d == type_intg) {
        int16_t lv = constant_value(l), rv = constant_value(r);
        if (op.tclass == '/' && rv == 0) report_message(MessageId::division_by_zero, r.line, r.col);
        result.value.integer = fold_integer(op.tclass, lv, rv);
    }
}

void unary_expr_type(const Token &op, const Token &operand, Token &result) {
    int t = type_of(operand);
    int e = 0;
    if (t > 7) {
        report_message(MessageId::noncomputational_primary, operand.line, operand.col);
    } else {
        switch (op.tclass) {
        case '+':
        case '-': e = arith_table[t][t]; break;
        case tok_not: e = t == type_logl ? type_logl : t == type_intg ? -type_intg : 0; break;
        default:
            report_message(MessageId::unary_operator_unknown, op.line, op.col);
            e = t;
        }
        if (t != 0) {
            if (e == 0) {
                report_message(MessageId::type_mismatch_in_expression, op.line, op.col);
            } else if (e < 0) {
                report_message(MessageId::nonstandard_usage_in_expression, op.line, op.col);
                e = -e;
            }
        }
    }
    Token x = operand;
    result.tclass = static_cast<int16_t>(e);
    result.subclass = static_cast<uint16_t>(x.subclass & constant);
    if (e == type_intg) result.subclass |= static_cast<uint16_t>(x.subclass & int_quotient);
    mark_if_name(x);
    if ((result.subclass & constant) && e == type_intg) {
        int16_t v = constant_value(x);
        switch (op.tclass) {
        case '+': result.value.integer = v; break;
        case '-': result.value.integer = wrap16(-int32_t(v)); break;
        case tok_not: result.value.integer = static_cast<int16_t>(~v); break;
        default:
            print_stderr("Oops--invalid int expr operator");
            result.value.integer = 0;
        }
    }
}

void assignment_type(const Token &left, const Token &eq, const Token &right) {
    int lt = type_of(left), rt = type_of(right);
    int b = 0;
    if (lt > 7) {
        report_message(MessageId::noncomputational_primary, left.line, left.col);
    } else if (rt > 7) {
        report_message(MessageId::noncomputational_primary, right.line, right.col);
    } else {
        b = assignment_table[lt][rt];
        if (lt != 0 && rt != 0) {
            if (b == 0) {
                report_message(MessageId::type_mismatch_in_assignment, eq.line, eq.col);
            } else if (b < 0) {
                report_message(MessageId::nonstandard_combination_in_assignment, eq.line, eq.col);
                b = -b;
            } else if (b < rt) {
                report_message(MessageId::truncated_in_assignment, eq.line, eq.col, {type_names[rt], type_names[b]});
            }
        }
    }
    if ((right.subclass & int_quotient) && is_real_kind(b))
        report_message(MessageId::integer_quotient_to_real, eq.line, eq.col);
    mark_if_name(right);
    mark_set(left);
}
