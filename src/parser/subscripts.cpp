// Constant subscripts and substring bounds. A subscript is judged only
// against a dimension whose bounds are both constants, and a substring
// bound only against a constant length: nothing adjustable or assumed is
// ever reported. Every value judged is known in full, never one that the
// 16-bit folding may have wrapped.
#include "parser/subscripts.h"
#include "context/messages.h"
#include "parser/structure.h"
#include "symtab/expression_props.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/token_lists.h"
#include "symtab/type_codes.h"
#include "types/typing.h"
#include <string>

SubscriptState subscripts;

namespace {

// Values past this are not followed: no bound or length comes near it.
constexpr int64_t value_limit = int64_t{1} << 40;

const char *name_of(const Token &name) { return slot_name(token_slot(name)); }

// The shape recorded for the name (a name as scanned, or as an operand),
// or none. A value that is no name has no slot to look at.
DeclaredShape *shape_of(const Token &name, bool make) {
    bool is_name = name.tclass == tok_identifier || (name.subclass & identifier);
    if (!is_name || token_slot(name) >= names.slot_count) return nullptr;
    LocalSymbol *e = local_entry(token_slot(name));
    if (e == nullptr) return nullptr;
    if (e->index >= subscripts.shapes.size()) {
        if (!make) return nullptr;
        subscripts.shapes.resize(e->index + 1);
    }
    return &subscripts.shapes[e->index];
}

void record_exact(const Token &result, bool known, int64_t v) {
    subscripts.exact.push_back(ExactValue{result.line, result.col, known, v});
}

}  // namespace

// A value kept for the token's place comes first: the place of a name or
// a written constant holds one only when its value has been taken over by
// a dimension bound, whose token keeps the 16-bit value alone.
bool exact_value(const Token &t, int64_t &v) {
    if (t.tclass == tok_integer_const) {
        v = t.digits;
        return true;
    }
    if (!(t.subclass & constant) || (t.tclass & 0xF) != type_intg) return false;
    for (auto i = subscripts.exact.rbegin(); i != subscripts.exact.rend(); ++i) {
        if (i->line != t.line || i->col != t.col) continue;
        v = i->value;
        return i->known;
    }
    if (t.subclass & identifier) {
        const DeclaredShape *s = shape_of(t, false);
        if (s == nullptr || !s->value_known) return false;
        v = s->value;
        return true;
    }
    if (t.subclass & literal) {
        v = t.digits;
        return true;
    }
    return false;
}

void note_dimension_value(const Token &bound) {
    int64_t v = 0;
    bool known = exact_value(bound, v);
    record_exact(bound, known, v);
}

namespace {

bool fold_exact(int op, int64_t l, int64_t r, int64_t &v) {
    switch (op) {
    case '+':
        if (__builtin_add_overflow(l, r, &v)) return false;
        break;
    case '-':
        if (__builtin_sub_overflow(l, r, &v)) return false;
        break;
    case '*':
        if (__builtin_mul_overflow(l, r, &v)) return false;
        break;
    case '/':
        if (r == 0) return false;
        v = l / r;
        break;
    case tok_power:
        if (r < 0) return false;
        // Only a base of 0, 1 or -1 keeps a high power within the limit.
        if (l >= -1 && l <= 1) {
            v = r == 0 ? 1 : (l == -1 && r % 2 == 1) ? -1 : l == -1 ? 1 : l;
            break;
        }
        v = 1;
        for (int64_t k = 0; k < r; k++)
            if (__builtin_mul_overflow(v, l, &v) || v > value_limit || v < -value_limit) return false;
        break;
    default: return false;
    }
    return v <= value_limit && v >= -value_limit;
}

std::string bounds_text(const DimBounds &b) { return std::to_string(b.lower) + ":" + std::to_string(b.upper); }

// A name plus or minus a constant: where it stands, for a subscript.
void note_name_plus_constant(const Token &left, const Token &op, const Token &right, Token &result) {
    if (!(left.subclass & identifier) || (left.subclass & constant) || (left.tclass & 0xF) != type_intg) return;
    int64_t c;
    if (!exact_value(right, c) || c > 32767 || c < -32767) return;
    if (op.tclass == '-') c = -c;
    subscripts.offsets.push_back(NameOffset{left.line, left.col, token_slot(left), static_cast<int16_t>(c)});
    result.subclass |= name_plus_constant;
}

// A subscript I or I + c where I is the variable of an open DO loop with
// constant bounds that runs straight so far: the values it takes there.
void check_loop_subscript(const Token &t, const DimBounds &b, const Token &name) {
    int64_t offset = 0;
    uint16_t slot;
    if (t.subclass & identifier) {
        slot = token_slot(t);
    } else {
        const NameOffset *found = nullptr;
        for (auto i = subscripts.offsets.rbegin(); i != subscripts.offsets.rend() && found == nullptr; ++i)
            if (i->line == t.line && i->col == t.col) found = &*i;
        if (found == nullptr) return;
        slot = found->slot;
        offset = found->offset;
    }
    const BlockRecord *loop = loop_over(slot);
    if (loop == nullptr || !loop->range_known || loop->conditional) return;
    int64_t least = loop->first + offset, greatest = loop->last + offset;
    if (least >= b.lower && greatest <= b.upper) return;
    std::string value = std::to_string(least < b.lower ? least : greatest), line = std::to_string(loop->line),
                bounds = bounds_text(b);
    report_message(MessageId::loop_subscript_out_of_bounds, t.line, t.col,
                   {name_of(name), value.c_str(), line.c_str(), bounds.c_str()});
}

void check_subscript(const Token &t, const DimBounds &b, const Token &name) {
    if ((t.tclass & 0xF) != type_intg) return;
    if (!(t.subclass & constant)) {
        if (t.subclass & (identifier | name_plus_constant)) check_loop_subscript(t, b, name);
        return;
    }
    int64_t v;
    if (!exact_value(t, v) || (v >= b.lower && v <= b.upper)) return;
    std::string value = std::to_string(v), bounds = bounds_text(b);
    report_message(MessageId::subscript_out_of_bounds, t.line, t.col, {value.c_str(), name_of(name), bounds.c_str()});
}

void check_substring_bound(const Token *t, int32_t length, const Token &name) {
    int64_t v;
    if (t == nullptr || (t->tclass & 0xF) != type_intg || !exact_value(*t, v) || (v >= 1 && v <= length)) return;
    std::string value = std::to_string(v), limit = std::to_string(length);
    report_message(MessageId::substring_out_of_bounds, t->line, t->col, {value.c_str(), name_of(name), limit.c_str()});
}

// A bound as a 32-bit value, when it is known.
bool bound_value(const Token &t, int32_t &v) {
    int64_t exact;
    if (!exact_value(t, exact) || exact > INT32_MAX || exact < INT32_MIN) return false;
    v = static_cast<int32_t>(exact);
    return true;
}

}  // namespace

void reset_subscripts() {
    subscripts.shapes.clear();
    subscripts.statement_length = 0;
    subscripts.item_length = 0;
    end_subscript_statement();
}

void end_subscript_statement() {
    subscripts.offsets.clear();
    subscripts.exact.clear();
    subscripts.pending_count = 0;
    subscripts.pending_lost = false;
    subscripts.substring_lower = subscripts.substring_upper = nullptr;
}

void note_dim_bound(const Token *lower, const Token *upper) {
    if (subscripts.pending_count == max_dimensions) {
        subscripts.pending_lost = true;
        return;
    }
    DimBounds &b = subscripts.pending[subscripts.pending_count++];
    b.lower = 1;
    b.upper = 0;
    bool lower_known = lower == nullptr || bound_value(*lower, b.lower);
    bool upper_known = upper != nullptr && bound_value(*upper, b.upper);
    b.known = lower_known && upper_known && b.lower <= b.upper;
}

// The first declaration with dimensions is the one that counts.
void note_array_shape(const Token &name) {
    uint8_t count = subscripts.pending_count;
    bool lost = subscripts.pending_lost;
    subscripts.pending_count = 0;
    subscripts.pending_lost = false;
    DeclaredShape *s = shape_of(name, true);
    if (s == nullptr || s->dims != 0 || lost || count == 0) return;
    s->dims = count;
    for (unsigned i = 0; i < count; i++) s->dim[i] = subscripts.pending[i];
    // A dummy array whose last dimension is 1 is old code's way of writing
    // an assumed size.
    LocalSymbol *e = local_entry(token_slot(name));
    DimBounds &last = s->dim[count - 1];
    if (e != nullptr && has_flag(*e, sym::argument) && last.lower == 1 && last.upper == 1) last.known = false;
}

void note_char_length(const Token *length) {
    int32_t n = 0;
    if (length == nullptr || !bound_value(*length, n)) n = 0;
    subscripts.item_length = n > 0 ? n : 0;
}

void note_statement_length(bool has_length) { subscripts.statement_length = has_length ? subscripts.item_length : 1; }

void note_char_item(const Token &name, bool own_length) {
    DeclaredShape *s = shape_of(name, true);
    if (s == nullptr || s->length != 0) return;
    s->length = own_length ? subscripts.item_length : subscripts.statement_length;
}

void note_folded(const Token &left, const Token &op, const Token &right, const Token &result) {
    if (!(result.subclass & constant) || (result.tclass & 0xF) != type_intg) return;
    int64_t l, r, v = 0;
    bool known = exact_value(left, l) && exact_value(right, r) && fold_exact(op.tclass, l, r, v);
    record_exact(result, known, v);
}

void note_folded_unary(const Token &op, const Token &operand, const Token &result) {
    if (!(result.subclass & constant) || (result.tclass & 0xF) != type_intg) return;
    int64_t v = 0;
    bool known = (op.tclass == '-' || op.tclass == '+') && exact_value(operand, v);
    record_exact(result, known, op.tclass == '-' ? -v : v);
}

void note_parameter_value(const Token &name, const Token &value) {
    DeclaredShape *s = shape_of(name, true);
    LocalSymbol *e = local_entry(token_slot(name));
    if (s == nullptr || e == nullptr || symbol_type(*e) != type_intg) return;
    s->value_known = exact_value(value, s->value);
}

void fold_with_values(const Token &left, const Token &op, const Token &right, Token &result) {
    // The operands as they were: the result may be written over them.
    Token l = left, r = right;
    binary_expr_type(left, op, right, result);
    note_folded(l, op, r, result);
    if (op.tclass == '+' || op.tclass == '-') note_name_plus_constant(l, op, r, result);
}

void fold_unary_with_values(const Token &op, const Token &operand, Token &result) {
    Token o = op, x = operand;
    unary_expr_type(op, operand, result);
    note_folded_unary(o, x, result);
}

void note_subscripts(const Token &name, const Token &list) {
    const DeclaredShape *s = shape_of(name, false);
    if (s == nullptr || s->dims == 0 || list_length(list.link) != s->dims) return;
    // The list holds the subscripts last one first.
    unsigned d = s->dims;
    for (const Token *t = linked_token(list.link); t != nullptr && d > 0; t = linked_token(t->link)) {
        const DimBounds &b = s->dim[--d];
        if (b.known) check_subscript(*t, b, name);
    }
}

void note_substring_range(const Token *lower, const Token *upper) {
    subscripts.substring_lower = nullptr;
    subscripts.substring_upper = nullptr;
    if (lower != nullptr) {
        subscripts.lower = *lower;
        subscripts.substring_lower = &subscripts.lower;
    }
    if (upper != nullptr) {
        subscripts.upper = *upper;
        subscripts.substring_upper = &subscripts.upper;
    }
}

void note_substring(const Token &name) {
    const DeclaredShape *s = shape_of(name, false);
    const Token *lower = subscripts.substring_lower, *upper = subscripts.substring_upper;
    subscripts.substring_lower = subscripts.substring_upper = nullptr;
    if (s == nullptr || s->length <= 0) return;
    check_substring_bound(lower, s->length, name);
    check_substring_bound(upper, s->length, name);
}
