// Expression typing: the type tables, integer folding in 16 bits, and the
// properties that operators give their results; implicit typing and the
// marking of names through EQUIVALENCE rings.
#include <gtest/gtest.h>
#include <string>

#include "context/run_state.h"
#include "context/settings.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include "symtab/expression_props.h"
#include "types/typing.h"
#include "memory_run.h"

namespace {

// A zero entry means the pair has no arithmetic result, whatever the reason. The table is read as
// [left][right], so dble with cplx is tried in both orders; both give 0, although each of them
// mixes with intg.
TEST(TypeTables, ArithmeticCombinations) {
    struct Case {
        TypeCode l, r;
        int result;
    } cases[] = {
        {type_intg, type_intg, type_intg}, {type_intg, type_real, type_real}, {type_real, type_dble, type_dble},
        {type_intg, type_cplx, type_cplx}, {type_dble, type_cplx, 0},        {type_cplx, type_dble, 0},
        {type_logl, type_logl, 0},         {type_char, type_char, 0},        {type_undf, type_intg, 0},
        {type_holl, type_intg, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(arith_table[c.l][c.r], c.result) << c.l << "," << c.r;
}

// The sign of an entry carries information: a positive value is the result type, a negative one is
// the same type reached through a nonstandard pairing, and 0 means no entry. Code that uses an
// entry as a type code must deal with the sign first.
TEST(TypeTables, RelationalAndAssignmentMarkNonstandardCombinations) {
    EXPECT_EQ(relational_table[type_intg][type_dble], type_logl);
    EXPECT_EQ(relational_table[type_dble][type_cplx], 0);
    EXPECT_EQ(relational_table[type_logl][type_logl], -type_logl);
    EXPECT_EQ(relational_table[type_holl][type_intg], -type_logl);
    EXPECT_EQ(relational_table[type_intg][type_holl], -type_logl);
    EXPECT_EQ(relational_table[type_char][type_char], type_logl);
    EXPECT_EQ(relational_table[type_real][type_holl], 0);
    // The first index is the target and the second the value, so the entry repeats the target's
    // type. A cplx target takes a dble value here even though arithmetic between the two is
    // refused.
    EXPECT_EQ(assignment_table[type_intg][type_cplx], type_intg);
    EXPECT_EQ(assignment_table[type_cplx][type_dble], type_cplx);
    EXPECT_EQ(assignment_table[type_intg][type_holl], -type_intg);
    EXPECT_EQ(assignment_table[type_logl][type_holl], -type_logl);
    EXPECT_EQ(assignment_table[type_char][type_intg], 0);
    EXPECT_EQ(assignment_table[type_holl][type_holl], 0);
}

// Double complex mixes with every number, both ways round; no other type
// and no noncomputational code has an entry.
TEST(TypeTables, DoubleComplexRowsAndColumns) {
    for (TypeCode t : {type_intg, type_real, type_dble, type_cplx, type_dcpx}) {
        EXPECT_EQ(arith_table[type_dcpx][t], type_dcpx) << t;
        EXPECT_EQ(arith_table[t][type_dcpx], type_dcpx) << t;
        EXPECT_EQ(relational_table[type_dcpx][t], type_logl) << t;
        EXPECT_EQ(relational_table[t][type_dcpx], type_logl) << t;
        EXPECT_EQ(assignment_table[type_dcpx][t], type_dcpx) << t;
        // The target's type, shorter than dcpx: a truncation unless it is dcpx.
        EXPECT_EQ(assignment_table[t][type_dcpx], t) << t;
    }
    // type_holl belongs in this group although is_computational accepts it below, so being
    // computational does not promise an entry in the tables.
    for (TypeCode t : {type_undf, type_logl, type_char, type_holl, type_genr, type_subr, type_labl}) {
        EXPECT_EQ(arith_table[type_dcpx][t], 0) << t;
        EXPECT_EQ(arith_table[t][type_dcpx], 0) << t;
        EXPECT_EQ(relational_table[t][type_dcpx], 0) << t;
        EXPECT_EQ(assignment_table[type_dcpx][t], 0) << t;
        EXPECT_EQ(assignment_table[t][type_dcpx], 0) << t;
    }
    EXPECT_TRUE(is_computational(type_dcpx));
    EXPECT_TRUE(is_computational(type_holl));
    EXPECT_FALSE(is_computational(type_genr));
    EXPECT_FALSE(is_computational(15));
    EXPECT_STREQ(type_name(type_dcpx), "dcpx");
    EXPECT_STREQ(type_name(15), "undf");
}

// A negative exponent gives the reciprocal truncated toward zero: 0 for a base such as 2, while 1
// and -1 survive, with the sign set by whether the exponent is odd. Two cases guard the edges:
// 2**16 wraps to 0, so 2**-16 cannot be found by dividing 1 by the wrapped power, and INT16_MIN
// has no positive counterpart in 16 bits.
TEST(Folding, IntegerPowerWrapsAndTruncates) {
    struct Case {
        int16_t base, exponent, result;
    } cases[] = {
        {2, 10, 1024},  {2, 0, 1},    {0, 0, 1},     {5, 1, 5},     {-3, 3, -27},   {2, 15, -32768},
        {2, 16, 0},     {3, 11, -19461},  // 177147 wraps to 177147 - 3 * 65536
        {2, -1, 0},     {1, -5, 1},   {-1, -3, -1},  {-1, -4, 1},   {0, -1, 0},     {2, -16, 0},
        {7, INT16_MIN, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(int_power(c.base, c.exponent), c.result) << c.base << "**" << c.exponent;
}

// Results keep the low 16 bits as a signed number: 300 * 300 is 90000, less 65536 is 24464, and
// -32768 / -1 wraps back to itself. Division truncates toward zero, and a zero divisor yields 0.
// The logical operators work bit by bit: 1100 and 1010 differ in 0110, which is 6.
TEST(Folding, OperatorsKeepSixteenBits) {
    EXPECT_EQ(fold_integer('+', 32767, 1), -32768);
    EXPECT_EQ(fold_integer('-', -32768, 1), 32767);
    EXPECT_EQ(fold_integer('*', 300, 300), 24464);
    EXPECT_EQ(fold_integer('/', -7, 2), -3);
    EXPECT_EQ(fold_integer('/', -32768, -1), -32768);
    EXPECT_EQ(fold_integer('/', 5, 0), 0);
    EXPECT_EQ(fold_integer(tok_and, 12, 10), 8);
    EXPECT_EQ(fold_integer(tok_or, 12, 10), 14);
    EXPECT_EQ(fold_integer(tok_neqv, 12, 10), 6);
    EXPECT_EQ(fold_integer(tok_eqv, 12, 10), ~6);
    EXPECT_EQ(fold_integer(tok_power, 2, 10), 1024);
}

// Operands as the expression grammar builds them.
struct TypingTest : ::testing::Test {
    // Owned by the fixture and null once finish has run.
    MemoryRun *mem = nullptr;
    void SetUp() override {
        reset_settings();
        mem = new MemoryRun("");
    }
    void TearDown() override { finish(); }
    // Ends the run and keeps what was printed on the report.
    const std::string &finish() {
        // A test may call finish itself to read the report, and TearDown then calls it again. The
        // null check makes that second call return the saved text instead of ending the run twice.
        if (mem != nullptr) {
            report = mem->finish();
            delete mem;
            mem = nullptr;
        }
        return report;
    }
    std::string report;

    // Each helper sets its own column (10 here, 20 for of_type, 15 for op), so a message shows
    // which token it was placed at.
    static Token integer(int16_t v) {
        Token t{};
        t.value.integer = v;
        t.tclass = type_intg;
        t.subclass = constant | literal;
        t.line = 1;
        t.col = 10;
        return t;
    }
    // Without the constant bit in sub, the operand has a type but no known value, so expressions
    // built from it test typing and not folding.
    static Token of_type(TypeCode type, uint16_t sub = 0) {
        Token t{};
        t.tclass = type;
        t.subclass = sub;
        t.line = 1;
        t.col = 20;
        return t;
    }
    static Token op(int code) {
        Token t{};
        t.tclass = static_cast<int16_t>(code);
        t.line = 1;
        t.col = 15;
        return t;
    }
    // The token holds the index returned by enter_identifier, not the text. This does not declare
    // the name: a test calls declare_if_new or install_local before looking up its local entry.
    static Token name(const char *text) {
        Token t{};
        t.tclass = tok_identifier;
        t.value.integer = static_cast<int16_t>(enter_identifier(text));
        t.line = 1;
        t.col = 7;
        return t;
    }
};

// The result of folding is constant but no longer literal, hence the exact comparison of subclass.
// The int_quotient mark is added by the division and survives the unary minus: 7 / 2 gives 3, then
// -3.
TEST_F(TypingTest, ConstantOperationsFold) {
    Token r{};
    binary_expr_type(integer(2), op(tok_power), integer(10), r);
    EXPECT_EQ(r.tclass, type_intg);
    EXPECT_EQ(r.subclass, constant);
    EXPECT_EQ(r.value.integer, 1024);

    Token q{};
    binary_expr_type(integer(7), op('/'), integer(2), q);
    EXPECT_EQ(q.subclass, constant | int_quotient);
    EXPECT_EQ(q.value.integer, 3);

    Token n{};
    unary_expr_type(op('-'), q, n);
    EXPECT_EQ(n.subclass, constant | int_quotient);
    EXPECT_EQ(n.value.integer, -3);
    EXPECT_EQ(run.error_count + run.warning_count, 0u);
}

TEST_F(TypingTest, DivisionByZeroFoldsToZeroWithAnError) {
    Token r{};
    Token zero = integer(0);
    // Moved away from the default column so the expected message proves that the error is placed
    // at the divisor, not at the operator.
    zero.col = 30;
    binary_expr_type(integer(10), op('/'), zero, r);
    EXPECT_EQ(r.value.integer, 0);
    EXPECT_EQ(run.error_count, 1u);
    EXPECT_NE(finish().find("Error near line 1 col 30: division by zero attempted"), std::string::npos) << report;
}

// An operand of type_undf has already been reported, so the outer operation passes type_undf on
// without a message and the count stays at 1.
TEST_F(TypingTest, MismatchSilencesTheEnclosingOperation) {
    Token bad{};
    binary_expr_type(of_type(type_intg), op('+'), of_type(type_logl), bad);
    EXPECT_EQ(bad.tclass, type_undf);
    Token outer{};
    binary_expr_type(bad, op('*'), integer(2), outer);
    EXPECT_EQ(outer.tclass, type_undf);
    EXPECT_EQ(run.error_count, 1u);
}

// The warning counts are cumulative over the three uses of q. The division itself warns of
// nothing; a warning comes only when the truncated quotient is used, and the result of that use
// drops the mark.
TEST_F(TypingTest, IntegerQuotientIsFollowed) {
    Token q{};
    binary_expr_type(of_type(type_intg), op('/'), of_type(type_intg), q);
    EXPECT_TRUE(q.subclass & int_quotient);
    Token real{};
    binary_expr_type(q, op('*'), of_type(type_real), real);
    EXPECT_FALSE(real.subclass & int_quotient);
    EXPECT_EQ(run.warning_count, 1u);  // converted to real at the '*'

    Token power{};
    binary_expr_type(of_type(type_real), op(tok_power), q, power);
    EXPECT_FALSE(power.subclass & int_quotient);
    EXPECT_EQ(run.warning_count, 2u);  // used in an exponent

    Token compared{};
    binary_expr_type(q, op(tok_relop), of_type(type_real), compared);
    EXPECT_EQ(compared.tclass, type_logl);
    EXPECT_EQ(run.warning_count, 3u);  // the comparison is made in real
}

TEST_F(TypingTest, NoncomputationalOperandIsAnError) {
    Token r{};
    // The class is packed together with the type, so tclass is not a plain type code, and the
    // operand check has to cope with such values.
    binary_expr_type(of_type(static_cast<TypeCode>(pack_class(type_subr, class_subprog))), op('+'), integer(1), r);
    EXPECT_EQ(r.tclass, type_undf);
    EXPECT_EQ(run.error_count, 1u);
}

TEST_F(TypingTest, SymbolTypeFollowsImplicitRules) {
    Token b = name("BETA"), k = name("KAPPA"), f = name("F");
    declare_if_new(b);
    declare_if_new(k);
    LocalSymbol *eb = local_entry(token_slot(b));
    EXPECT_EQ(symbol_type(*eb), type_real);
    EXPECT_EQ(symbol_type(*local_entry(token_slot(k))), type_intg);
    set_implicit_range(type_intg, 'A', 'C');
    EXPECT_EQ(symbol_type(*eb), type_intg);
    // The implicit type is worked out at each query and not stored in the entry, which is why a
    // range set after the declaration still changes BETA.
    EXPECT_EQ(eb->type, type_undf);

    // An untyped subprogram counts as a subroutine until it is flagged as invoked as a function;
    // only then does the implicit rule for F apply.
    LocalSymbol *ef = install_local(token_slot(f), type_undf, class_subprog, 1);
    EXPECT_EQ(symbol_type(*ef), type_subr);
    ef->flags |= sym::invoked_as_function;
    EXPECT_EQ(symbol_type(*ef), type_real);

    // A reversed range is reported and leaves the rule for B as it was.
    set_implicit_range(type_logl, 'Z', 'A');
    EXPECT_EQ(run.error_count, 1u);
    EXPECT_EQ(symbol_type(*eb), type_intg);

    // Starting a new module brings back the default rules, so the name is entered and declared
    // afresh and is real again.
    begin_module_tables();
    Token b2 = name("BETA");
    declare_if_new(b2);
    EXPECT_EQ(symbol_type(*local_entry(token_slot(b2))), type_real);
}

TEST_F(TypingTest, MarkingGoesThroughTheEquivalenceRing) {
    Token x = name("X"), y = name("Y"), z = name("Z"), w = name("W");
    for (const Token *t : {&x, &y, &z, &w}) declare_if_new(*t);
    LocalSymbol *ex = local_entry(token_slot(x)), *ey = local_entry(token_slot(y));
    LocalSymbol *ez = local_entry(token_slot(z)), *ew = local_entry(token_slot(w));
    // X, Y and Z in one ring; W alone.
    ex->equiv_link = ey;
    ey->equiv_link = ez;
    // The last link closes the circle, so marking can start at any member and still reach the
    // others.
    ez->equiv_link = ex;

    mark_set(y);
    for (LocalSymbol *e : {ex, ey, ez}) EXPECT_EQ(e->flags & (sym::set | sym::assigned), sym::set | sym::assigned);
    EXPECT_EQ(ew->flags, 0);
    mark_used(z);
    for (LocalSymbol *e : {ex, ey, ez}) EXPECT_EQ(e->flags & (sym::used | sym::used_before_set), sym::used);
    // W was never set, so its first use is flagged as coming before a set. Z escaped that because
    // setting Y had marked the whole ring.
    mark_used(w);
    EXPECT_EQ(ew->flags, sym::used | sym::used_before_set);

    // A DO variable clears its own used-before-set flag, not its ring's.
    Token i = name("I"), j = name("J");
    declare_if_new(i);
    declare_if_new(j);
    LocalSymbol *ei = local_entry(token_slot(i)), *ej = local_entry(token_slot(j));
    ei->equiv_link = ej;
    ej->equiv_link = ei;
    // J already counts as used here, and mark_used must still record the use before set.
    ej->flags |= sym::used;
    mark_used(j);
    mark_do_variable(i);
    EXPECT_FALSE(ei->flags & sym::used_before_set);
    EXPECT_TRUE(ej->flags & sym::used_before_set);
}

TEST_F(TypingTest, PrimaryTypeOfVariablesAndParameters) {
    // The parser's result starts as a copy of the name's token.
    Token a = name("A"), n = name("N"), r = a;
    declare_if_new(a);
    LocalSymbol *ea = local_entry(token_slot(a));
    // The set flag is left out on purpose, yet has_value is expected of the result.
    ea->flags |= sym::array | sym::in_common | sym::assigned;
    primary_type(a, r);
    EXPECT_EQ(r.tclass, type_real);
    EXPECT_EQ(r.subclass, identifier | lvalue | whole_array | has_value | was_assigned);

    declare_if_new(n);
    LocalSymbol *en = local_entry(token_slot(n));
    // A parameter comes out as a constant and not as an lvalue. Its value is taken from info,
    // replacing the name index that r carried as a copy of the token.
    en->flags |= sym::parameter | sym::set;
    en->info = 42;
    r = n;
    primary_type(n, r);
    EXPECT_EQ(r.subclass, identifier | constant | has_value);
    EXPECT_EQ(constant_value(r), 42);
}

}  // namespace
