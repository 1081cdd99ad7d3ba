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

namespace {

using Table8 = int8_t[8][8];

// One of the tables below for all type codes: the rows and columns of
// undf to holl as written, those of dcpx from the given row and column
// (indexed by undf to holl, then dcpx itself), and 0 everywhere else.
constexpr TypeTable widen(const Table8 &base, const int8_t (&dcpx_row)[9], const int8_t (&dcpx_column)[9]) {
    // The zero fill matters: codes 8 to 13 are not written by either loop, so looking them up
    // gives 0, no valid result.
    TypeTable t{};
    for (int l = 0; l < 8; l++)
        for (int r = 0; r < 8; r++) t[l][r] = base[l][r];
    for (int k = 0; k < 8; k++) {
        t[type_dcpx][k] = dcpx_row[k];
        t[k][type_dcpx] = dcpx_column[k];
    }
    // Element 8 stands for dcpx paired with itself; it is taken from the row, and the column's
    // element 8 is not read.
    t[type_dcpx][type_dcpx] = dcpx_row[8];
    return t;
}

// Operators + - * / ** (rows: left operand type, columns: right).
constexpr Table8 arith_base = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 4, 0, 0, 0},
    {0, 2, 2, 3, 4, 0, 0, 0},
    {0, 3, 3, 3, 0, 0, 0, 0},
    {0, 4, 4, 0, 4, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
};
// Double complex with any number is double complex, either way round.
constexpr int8_t arith_dcpx[9] = {0, 14, 14, 14, 14, 0, 0, 0, 14};

// Relational operators.
constexpr Table8 relational_base = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 5, 5, 5, 5, 0, 0, -5},
    {0, 5, 5, 5, 5, 0, 0, 0},
    {0, 5, 5, 5, 0, 0, 0, 0},
    {0, 5, 5, 0, 5, 0, 0, 0},
    {0, 0, 0, 0, 0, -5, 0, -5},
    {0, 0, 0, 0, 0, 0, 5, 0},
    {0, -5, 0, 0, 0, -5, 0, -5},
};
// Compared with any number, as complex is with the numbers it mixes with.
constexpr int8_t relational_dcpx[9] = {0, 5, 5, 5, 5, 0, 0, 0, 5};

// Assignment: the type the value takes (rows: the target's type).
constexpr Table8 assignment_base = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 0, 0, -1},
    {0, 2, 2, 2, 2, 0, 0, 0},
    {0, 3, 3, 3, 3, 0, 0, 0},
    {0, 4, 4, 4, 4, 0, 0, 0},
    {0, 0, 0, 0, 0, 5, 0, -5},
    {0, 0, 0, 0, 0, 0, 6, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
};
// A double complex target takes any number; a number target takes a
// double complex value in its own type, which the code order makes a
// truncation.
constexpr int8_t assignment_dcpx_row[9] = {0, 14, 14, 14, 14, 0, 0, 0, 14};
constexpr int8_t assignment_dcpx_column[9] = {0, 1, 2, 3, 4, 0, 0, 0, 14};

}  // namespace

// In these tables a positive entry is the result type, 0 means the types do not mix, and a
// negative entry is a nonstandard mix whose result is its absolute value. For example
// relational_table[type_intg][type_holl] is -5: it is reported, then typed logl.
constinit const TypeTable arith_table = widen(arith_base, arith_dcpx, arith_dcpx);
constinit const TypeTable relational_table = widen(relational_base, relational_dcpx, relational_dcpx);
constinit const TypeTable assignment_table = widen(assignment_base, assignment_dcpx_row, assignment_dcpx_column);
namespace {

// Drops the storage class: a real statement function packs to 2 + 16 * 3 = 50, and 50 & 15 gives 2
// again.
int type_of(const Token &t) { return t.tclass & 0xF; }

bool is_real_kind(int type) {
    return type == type_real || type == type_dble || type == type_cplx || type == type_dcpx;
}

// 16-bit two's complement of any wider result.
int16_t wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFF)); }

// Only with the identifier bit does the value refer to a name's slot. Typed expressions lose that
// bit, so their operands are marked once, when the operator is typed.
void mark_if_name(const Token &t) {
    if (t.subclass & identifier) mark_used(t);
}

}  // namespace

// Turns a symbol's entry into the class and subclass bits the expression routines test. A name
// without a local entry becomes an undf variable with the identifier bit alone, and undf operands
// suppress later mismatch messages.
void primary_type(const Token &name, Token &result) {
    const LocalSymbol *e = local_entry(token_slot(name));
    uint16_t sub = identifier;
    int16_t cls = 0;
    if (e != nullptr) {
        cls = static_cast<int16_t>(symbol_type(*e) + 16 * e->storage_class);
        if (e->storage_class == class_variable) {
            // A PARAMETER name is a constant and so must not also be an lvalue.
            sub |= has_flag(*e, sym::parameter) ? constant : lvalue;
            if (has_flag(*e, sym::array)) sub |= whole_array;
            // Common variables and dummy arguments count as having a value without being set here,
            // because another program unit may have supplied it.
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

// An intrinsic takes its type from its table row, a generic one from the token at the head of the
// argument chain; other names use their symbol type. A generic called with no arguments stays
// undf.
void function_result_type(const Token &name, const Token *list, Token &result) {
    const LocalSymbol *e = local_entry(token_slot(name));
    int t = type_undf;
    if (e != nullptr && has_flag(*e, sym::intrinsic) && e->intrinsic != nullptr) {
        const IntrinsicFunction &row = *e->intrinsic;
        t = row.result_type;
        if (t == type_genr || row.dcomplex_result != type_undf) {
            const Token *first = list != nullptr ? linked_token(list->link) : nullptr;
            int arg = first != nullptr ? type_of(*first) : type_undf;
            // Tested before the generic case, so a row that names its own result for a double
            // complex argument wins over copying the argument's type.
            if (arg == type_dcpx && row.dcomplex_result != type_undf) {
                t = row.dcomplex_result;
            } else if (t == type_genr) {
                t = arg;
                // The absolute value of a complex number is real, so ABS cannot simply take its
                // argument's type.
                if (t == type_cplx && std::strcmp(e->name, "ABS") == 0) t = type_real;
            }
        }
    } else if (e != nullptr) {
        t = symbol_type(*e);
    }
    result.tclass = static_cast<int16_t>(t);
    result.subclass = 0;
}

// Raises by repeated squaring, wrapping to 16 bits at each step. For 3 ** 5 it computes 3 ** 2 =
// 9, squares that to 81 and, as 5 is odd, multiplies by 3 for 243. An exponent of 0 gives 1 for
// any base.
int16_t int_power(int16_t a, int16_t n) {
    if (n == 1) return a;
    if (n == 0) return 1;
    if (n < 0) {
        // -32768 has no positive counterpart, and a power that is 0 has no
        // reciprocal: both fold to 0.
        if (n == INT16_MIN) return 0;
        int16_t p = int_power(a, static_cast<int16_t>(-n));
        if (p == 0) return 0;
        // Integer division truncates the reciprocal, so only powers of 1 and -1 survive: 2 ** (-1)
        // folds to 0, (-1) ** (-3) to -1.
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
    // The zero test keeps the checker itself from dividing by zero. The 32-bit quotient matters
    // for -32768 / -1, which is 32768 and wraps back to -32768.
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

// Finds the result type, reports bad mixes, carries the constant and quotient bits upward and
// folds integer constants. The result may share the left operand's slot but not the operator's,
// since op is still read after result is written.
void binary_expr_type(const Token &left, const Token &op, const Token &right, Token &result) {
    int lt = type_of(left), rt = type_of(right);
    int d = 0;
    if (!is_computational(lt)) {
        // The type stays undf after this message, so an enclosing expression does not report the
        // same operand again. If both operands are noncomputational, only the left one is named.
        report_message(MessageId::noncomputational_primary, left.line, left.col);
    } else if (!is_computational(rt)) {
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
            // Logical operators on two integers work bitwise as an extension; the negative code
            // makes them reported and then typed intg.
            g = (lt == type_logl && rt == type_logl) ? type_logl : (lt == type_intg && rt == type_intg) ? -type_intg : 0;
            break;
        case tok_concat: g = (lt == type_char && rt == type_char) ? type_char : 0; break;
        default:
            report_message(MessageId::operator_unknown, op.line, op.col);
            g = lt;
        }
        d = g;
        // An operand of unknown type yields 0 from the tables too, but that is no proof of a
        // mismatch, so nothing is reported.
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
    // The bit follows a truncated quotient through integer arithmetic: I/J sets it and (I/J)*K
    // inherits it. Once the type is no longer intg the bit is dropped.
    if (d == type_intg && (op.tclass == '/' || quotient_in)) result.subclass |= int_quotient;
    if (quotient_in) {
        int e = d;
        // A comparison is typed logl, which would hide the conversion of its operands. The
        // arithmetic table recovers it: for I/J .LT. X it gives arith_table[1][2] = 2, real, so
        // the quotient is reported.
        if (d == type_logl && is_computational(lt) && is_computational(rt)) e = arith_table[lt][rt];
        if (op.tclass == tok_power && (r.subclass & int_quotient)) {
            report_message(MessageId::integer_quotient_in_exponent, op.line, op.col);
            // The exponent's quotient has just been reported, so the result keeps the bit only if
            // the base carries one of its own.
            if (!(l.subclass & int_quotient)) result.subclass &= static_cast<uint16_t>(~int_quotient);
        } else if (is_real_kind(e)) {
            report_message(MessageId::integer_quotient_to_real, op.line, op.col);
        }
    }
    mark_if_name(l);
    mark_if_name(r);
    // Folding covers integers only; for other types the constant bit is set but the value is not
    // written here.
    if ((result.subclass & constant) && d == type_intg) {
        int16_t lv = constant_value(l), rv = constant_value(r);
        if (op.tclass == '/' && rv == 0) report_message(MessageId::division_by_zero, r.line, r.col);
        result.value.integer = fold_integer(op.tclass, lv, rv);
    }
}

void unary_expr_type(const Token &op, const Token &operand, Token &result) {
    int t = type_of(operand);
    int e = 0;
    if (!is_computational(t)) {
        report_message(MessageId::noncomputational_primary, operand.line, operand.col);
    } else {
        switch (op.tclass) {
        case '+':
        // The table's diagonal gives a number its own type back and 0 for logl, char and holl, so
        // -X stays real while a minus before a logical is a mismatch.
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
    // Copied before result is written, so that marking and folding still see the operand if both
    // share a slot.
    Token x = operand;
    result.tclass = static_cast<int16_t>(e);
    result.subclass = static_cast<uint16_t>(x.subclass & constant);
    if (e == type_intg) result.subclass |= static_cast<uint16_t>(x.subclass & int_quotient);
    mark_if_name(x);
    if ((result.subclass & constant) && e == type_intg) {
        int16_t v = constant_value(x);
        switch (op.tclass) {
        case '+': result.value.integer = v; break;
        // Negated in 32 bits, because -(-32768) does not fit in 16; it wraps back to -32768.
        case '-': result.value.integer = wrap16(-int32_t(v)); break;
        case tok_not: result.value.integer = static_cast<int16_t>(~v); break;
        default:
            print_stderr("Oops--invalid int expr operator");
            result.value.integer = 0;
        }
    }
}

// Judges the value against the target's type, then marks the names on both sides. No result token
// is produced, as nothing encloses an assignment.
void assignment_type(const Token &left, const Token &eq, const Token &right) {
    int lt = type_of(left), rt = type_of(right);
    int b = 0;
    if (!is_computational(lt)) {
        report_message(MessageId::noncomputational_primary, left.line, left.col);
    } else if (!is_computational(rt)) {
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
                // Relies on the numeric codes rising from intg to dcpx. Storing dble (3) in a real
                // target gives b = 2, below 3, and is reported; real into cplx gives 4 and is not.
                report_message(MessageId::truncated_in_assignment, eq.line, eq.col, {type_names[rt], type_names[b]});
            }
        }
    }
    if ((right.subclass & int_quotient) && is_real_kind(b))
        report_message(MessageId::integer_quotient_to_real, eq.line, eq.col);
    // Use comes before set because the right side is evaluated before the target is stored, which
    // matters when both sides are the same name.
    mark_if_name(right);
    mark_set(left);
}
