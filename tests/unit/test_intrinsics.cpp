// The intrinsic function table, its name index, and the argument checks of
// one reference.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "context/run_state.h"
#include "symtab/token_lists.h"
#include "symtab/hashtable.h"
#include "symtab/intrinsics.h"
#include "symtab/type_codes.h"
#include "report_capture.h"

namespace {

// Builds the index before the lookup, so a test may call this without any setup. A reference
// cannot be null, so an unknown name is recorded as a failure and answered with row 0, INT, which
// lets the test go on. Extension names are found only while settings.dcomplex is set, so the
// switch has to be set before the call.
const IntrinsicFunction &row_of(const char *name) {
    init_intrinsic_hash();
    const IntrinsicFunction *row = find_intrinsic(name);
    EXPECT_NE(row, nullptr) << name;
    return row != nullptr ? *row : intrinsic_table[0];
}

// Walks only the first intrinsic_count rows, the Fortran 77 ones. The rows that follow them belong
// to -dcomplex and are covered by the IntrinsicExtension tests.
TEST(IntrinsicTable, ShapeAndRows) {
    std::set<std::string> names;
    for (const IntrinsicFunction &row : std::span(intrinsic_table, intrinsic_count)) {
        names.insert(row.name);
        EXPECT_TRUE(row.arg_count == 1 || row.arg_count == 2 || row.arg_count == args_one_or_two ||
                    row.arg_count == args_two_or_more)
            << row.name;
        // Only the computational types intg..char are ever accepted.
        EXPECT_NE(row.arg_types, 0) << row.name;
        // Bit n of the mask stands for type code n, and 0x7E is bits 1 to 6. INT's mask 0x1E is
        // bits 1 to 4: integer, real, double and complex.
        EXPECT_EQ(row.arg_types & ~0x7E, 0) << row.name;
        EXPECT_TRUE(row.result_type >= type_intg && row.result_type <= type_genr) << row.name;
    }
    // The set drops duplicates, so a size of 85 also shows that no two rows share a name.
    EXPECT_EQ(names.size(), 85u);
    EXPECT_STREQ(intrinsic_table[0].name, "INT");
    EXPECT_STREQ(intrinsic_table[7].name, "CMPLX");
    EXPECT_STREQ(intrinsic_table[30].name, "MAX");
    EXPECT_STREQ(intrinsic_table[84].name, "LLT");

    // Rows are looked up by position here, so a row inserted in the middle of the table fails this
    // test even when lookups by name still work. The negative counts are the open ones: -1 is one
    // or two arguments, as for CMPLX, and -2 is two or more, as for MAX.
    struct Expect {
        unsigned index;
        const char *name;
        int16_t args;
        uint16_t types;
        uint8_t result;
    } rows[] = {
        {0, "INT", 1, 0x1E, type_intg},       {7, "CMPLX", -1, 0x1E, type_cplx},
        {9, "CHAR", 1, 0x02, type_char},      {16, "ABS", 1, 0x1E, type_genr},
        {19, "CABS", 1, 0x10, type_real},     {20, "MOD", 2, 0x0E, type_genr},
        {29, "DPROD", 2, 0x04, type_dble},    {30, "MAX", -2, 0x0E, type_genr},
        {35, "MAX1", -2, 0x04, type_intg},    {43, "INDEX", 2, 0x40, type_intg},
        {46, "SQRT", 1, 0x1C, type_genr},     {57, "ALOG10", 1, 0x04, type_real},
        {73, "ATAN2", 2, 0x0C, type_genr},    {81, "LGE", 2, 0x40, type_logl},
    };
    for (const Expect &e : rows) {
        const IntrinsicFunction &row = intrinsic_table[e.index];
        EXPECT_STREQ(row.name, e.name);
        EXPECT_EQ(row.arg_count, e.args) << e.name;
        EXPECT_EQ(row.arg_types, e.types) << e.name;
        EXPECT_EQ(row.result_type, e.result) << e.name;
    }
}

TEST(IntrinsicIndex, FindsEveryNameAndNothingElse) {
    // Rebuilding gives the same index and the same count.
    EXPECT_EQ(init_intrinsic_hash(), 9u);
    EXPECT_EQ(init_intrinsic_hash(), 9u);

    std::set<unsigned> rows;
    for (uint8_t s : intrinsic_index.slot)
        if (s != intrinsic_slot_empty) rows.insert(s);
    // The set holds distinct row numbers from zero up. With intrinsic_count of them and
    // intrinsic_count - 1 as the highest, they must be exactly 0 to intrinsic_count - 1: no row is
    // missing from the index, and no slot points past the Fortran 77 rows.
    EXPECT_EQ(rows.size(), intrinsic_count);
    EXPECT_EQ(*rows.rbegin(), intrinsic_count - 1);
    for (const IntrinsicFunction &row : std::span(intrinsic_table, intrinsic_count))
        EXPECT_EQ(find_intrinsic(row.name), &row) << row.name;

    // INT: 0x494E5400 mod 261 = 235. DLOG's home 123 holds ISIGN, so DLOG
    // moves on to 124, and DCOSH, whose home that is, to 125.
    EXPECT_EQ(intrinsic_index.slot[235], 0);
    // These three slots depend on the order in which rows are entered as well as on the hash, so
    // moving a row in the table can change them while the lookups above still pass.
    EXPECT_STREQ(intrinsic_table[intrinsic_index.slot[123]].name, "ISIGN");
    EXPECT_STREQ(intrinsic_table[intrinsic_index.slot[124]].name, "DLOG");
    EXPECT_STREQ(intrinsic_table[intrinsic_index.slot[125]].name, "DCOSH");

    // Two equal words cancel in the hash, so the last two names share the
    // homes of INT and DCOSH; the lookup compares whole names.
    for (const char *name : {"FOO", "SQR", "SQRTX", "sqrt", "Int", "", "AMAX2", "AAAAAAAAINT", "AAAAAAAADCOSH"})
        EXPECT_EQ(find_intrinsic(name), nullptr) << name;
    EXPECT_EQ(hash_text("AAAAAAAAINT"), hash_text("INT"));
}

// An argument as the parser delivers it: only its class and position count.
Token arg(int16_t tclass, uint8_t col) {
    Token t{};
    t.tclass = tclass;
    t.line = 3;
    t.col = col;
    return t;
}

// Unlike an argument, this token carries a slot of the identifier table, so the name has to be
// entered first. Callers pick a column that no argument uses, which lets the position in a message
// tell whether it was placed at the name or at an argument.
Token function_name(const char *text, uint8_t col) {
    Token t{};
    t.tclass = tok_identifier;
    t.value.integer = static_cast<int16_t>(enter_identifier(text));
    t.line = 3;
    t.col = col;
    return t;
}

// The list token: at the position of the first argument written, linked to
// the last one, since each new element goes ahead of the chain.
Token arg_list(std::initializer_list<Token> written) {
    // Adding at the head reverses the order: for arguments at columns 16, 19 and 22 the head ends
    // at 22, which leads to 19 and then to 16. The expected reports therefore run from the last
    // argument to the first. At least one argument is required, since the first element is read
    // below; a reference without arguments is tested with a null list instead.
    uint32_t head = 0;
    for (const Token &a : written) head = add_to_token_list(head, a);
    Token list = *written.begin();
    list.link = head;
    return list;
}

unsigned count_errors(const std::string &report) {
    unsigned n = 0;
    // Each message starts with a line feed, so this counts messages and not the word within one.
    // The search resumes at at + 1, because from at it would find the same match again without
    // end.
    for (size_t at = report.find("\nError"); at != std::string::npos; at = report.find("\nError", at + 1)) n++;
    return n;
}

// The low four bits of a packed class hold the type, so a bare type code serves as a whole class
// with zero above the type.
constexpr int16_t I = type_intg, R = type_real, D = type_dble, C = type_cplx, L = type_logl, S = type_char;

// Whole reports are compared, so the order of the messages counts too. A wrong count comes first,
// placed at the first argument; then the arguments are checked from the last one back, an illegal
// type before a differing one. AMAX1 with real, real and integer at 16, 19 and 22 gives an illegal
// type at 22, then differing types at 19 and 16: the integer is refused itself and yet sets the
// type the others are held to.
TEST(IntrinsicArgs, CountsAndTypes) {
    struct Case {
        const char *name;
        // The arrays behind these lists live as long as cases because Case is an aggregate
        // initialised in braces. With a constructor that copied the list, the loop below would
        // read arrays that are already gone.
        std::initializer_list<Token> args;   // in written order
        const char *report;
    } cases[] = {
        {"SQRT", {arg(I, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"SQRT", {arg(R, 16)}, ""},
        {"SQRT", {arg(C, 16)}, ""},
        // The low four bits are the type: a procedure name of type real passes.
        {"SQRT", {arg(pack_class(type_real, class_subprog), 16)}, ""},
        // The last argument written sets the type the others must have.
        {"MAX", {arg(I, 16), arg(R, 19)}, "\nError near line 3 col 16: intrinsic function argument data types differ"},
        {"MAX", {arg(I, 16)}, "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  MAX"},
        {"MAX", {arg(D, 16), arg(D, 19), arg(D, 22), arg(D, 25)}, ""},
        {"MAX", {arg(C, 16), arg(R, 19)},
         "\nError near line 3 col 16: illegal argument data type for intrinsic function"
         "\nError near line 3 col 16: intrinsic function argument data types differ"},
        {"AMAX1", {arg(R, 16), arg(R, 19), arg(I, 22)},
         "\nError near line 3 col 22: illegal argument data type for intrinsic function"
         "\nError near line 3 col 19: intrinsic function argument data types differ"
         "\nError near line 3 col 16: intrinsic function argument data types differ"},
        {"MIN0", {arg(I, 16), arg(I, 19), arg(I, 22)}, ""},
        {"CMPLX", {arg(R, 16)}, ""},
        {"CMPLX", {arg(I, 16), arg(I, 19)}, ""},
        {"CMPLX", {arg(R, 16), arg(R, 19), arg(R, 22)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  CMPLX"},
        {"MOD", {arg(I, 16), arg(I, 19)}, ""},
        {"MOD", {arg(R, 16), arg(R, 19)}, ""},
        {"MOD", {arg(R, 16)}, "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  MOD"},
        {"ATAN2", {arg(R, 16), arg(R, 19), arg(R, 22)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  ATAN2"},
        {"ABS", {arg(C, 16)}, ""},
        {"ABS", {arg(L, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"LGE", {arg(S, 16), arg(S, 19)}, ""},
        {"INDEX", {arg(S, 16), arg(I, 19)},
         "\nError near line 3 col 19: illegal argument data type for intrinsic function"
         "\nError near line 3 col 16: intrinsic function argument data types differ"},
        // A wrong count does not stop the type checks.
        {"SQRT", {arg(I, 16), arg(I, 19)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  SQRT"
         "\nError near line 3 col 19: illegal argument data type for intrinsic function"
         "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
    };
    for (const Case &c : cases) {
        ReportCapture report;
        const IntrinsicFunction &row = row_of(c.name);
        Token list = arg_list(c.args);
        check_intrinsic_args(&list, row, function_name(c.name, 11));
        std::string text = report.take();
        EXPECT_EQ(text, c.report) << c.name << " with " << c.args.size();
        // Each case is compared with its own messages alone, so the error count has to start from
        // zero for every capture.
        EXPECT_EQ(run.error_count, count_errors(text)) << c.name;
    }
}

// The double complex and bit rows: found only under -dcomplex, through an
// index of their own that leaves the Fortran 77 one as it was; the generic
// functions that take double complex take it only then.
TEST(IntrinsicExtension, KnownOnlyUnderTheSwitch) {
    ReportCapture report;
    EXPECT_EQ(init_intrinsic_hash(), 9u);
    const char *names[] = {"DCMPLX", "DCONJG", "DIMAG", "DREAL", "ZABS", "CDABS", "ZSQRT", "CDSQRT", "ZEXP",
                           "CDEXP", "ZLOG", "CDLOG", "ZSIN", "CDSIN", "ZCOS", "CDCOS", "IAND", "IOR", "IEOR",
                           "NOT", "ISHFT", "ISHFTC", "IBITS", "BTEST", "IBSET", "IBCLR", "MVBITS"};
    // Entry i above must name row intrinsic_count + i. A row added without its name here stops the
    // build, where otherwise names[i] would be read past its end.
    static_assert(std::size(names) == extension_intrinsic_count);
    for (unsigned i = 0; i < extension_intrinsic_count; i++) {
        const IntrinsicFunction &row = intrinsic_table[intrinsic_count + i];
        EXPECT_STREQ(row.name, names[i]);
        EXPECT_TRUE(is_extension_intrinsic(row));
        // The switch goes off and on again for each row, so from the second row on, the lookup
        // with it off follows one with it on. An extension index that stayed in use once it had
        // been consulted would be caught here.
        settings.dcomplex = 0;
        EXPECT_EQ(find_intrinsic(row.name), nullptr) << row.name;
        settings.dcomplex = 1;
        EXPECT_EQ(find_intrinsic(row.name), &row) << row.name;
    }
    // LLT is row 84, the last one before the extension rows, so this pins the boundary between the
    // two parts. The switch is still on, so Fortran 77 names have to be found beside the new ones.
    EXPECT_FALSE(is_extension_intrinsic(row_of("LLT")));
    EXPECT_EQ(find_intrinsic("ZTAN"), nullptr);
    EXPECT_EQ(find_intrinsic("SQRT"), &intrinsic_table[46]);
}

// The switch widens some generic functions and not others: SQRT, ABS, CMPLX and AIMAG take double
// complex, while INT and TAN still refuse it. The extension rows are strict about precision:
// DCONJG refuses single complex and CDSQRT refuses double. IOR with a real at 16 and an integer at
// 19 draws both type messages at 16, as the last argument makes integer the type to match.
TEST(IntrinsicExtension, CountsAndTypes) {
    constexpr int16_t Z = type_dcpx;
    struct Case {
        const char *name;
        std::initializer_list<Token> args;   // in written order
        const char *report;
    } cases[] = {
        {"DCONJG", {arg(Z, 16)}, ""},
        {"DCONJG", {arg(C, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"DIMAG", {arg(Z, 16), arg(Z, 19)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  DIMAG"},
        {"DCMPLX", {arg(D, 16), arg(D, 19)}, ""},
        {"DCMPLX", {arg(Z, 16)}, ""},
        {"DCMPLX", {arg(D, 16), arg(D, 19), arg(D, 22)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  DCMPLX"},
        {"DCMPLX", {arg(L, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"CDSQRT", {arg(D, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        // The generic functions of Fortran 77 that take double complex.
        {"SQRT", {arg(Z, 16)}, ""},
        {"ABS", {arg(Z, 16)}, ""},
        {"CMPLX", {arg(Z, 16)}, ""},
        {"AIMAG", {arg(Z, 16)}, ""},
        {"INT", {arg(Z, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"TAN", {arg(Z, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"IAND", {arg(I, 16), arg(I, 19)}, ""},
        {"IAND", {arg(I, 16)}, "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  IAND"},
        {"IOR", {arg(R, 16), arg(I, 19)},
         "\nError near line 3 col 16: illegal argument data type for intrinsic function"
         "\nError near line 3 col 16: intrinsic function argument data types differ"},
        {"NOT", {arg(L, 16)}, "\nError near line 3 col 16: illegal argument data type for intrinsic function"},
        {"ISHFTC", {arg(I, 16), arg(I, 19), arg(I, 22)}, ""},
        {"IBITS", {arg(I, 16), arg(I, 19)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  IBITS"},
        {"BTEST", {arg(I, 16), arg(I, 19)}, ""},
        {"MVBITS", {arg(I, 16), arg(I, 19), arg(I, 22), arg(I, 25), arg(I, 28)}, ""},
        {"MVBITS", {arg(I, 16), arg(I, 19), arg(I, 22), arg(I, 25)},
         "\nError near line 3 col 16: intrinsic function used with wrong number of arguments:  MVBITS"},
    };
    for (const Case &c : cases) {
        ReportCapture report;
        // This has to come before row_of, which would otherwise find no row for a name such as
        // DCONJG and fall back to INT.
        settings.dcomplex = 1;
        const IntrinsicFunction &row = row_of(c.name);
        Token list = arg_list(c.args);
        check_intrinsic_args(&list, row, function_name(c.name, 11));
        EXPECT_EQ(report.take(), c.report) << c.name << " with " << c.args.size();
    }
}

// CALL SIN, or a reference F(): the message goes at the name.
TEST(IntrinsicArgs, NoListReportsAtTheName) {
    // Both calls write to one capture, so the expected text is their messages in call order. The
    // two columns differ, so a position left over from the first call would show in the second
    // message.
    ReportCapture report;
    check_intrinsic_args(nullptr, row_of("SIN"), function_name("SIN", 12));
    check_intrinsic_args(nullptr, row_of("MAX"), function_name("MAX", 9));
    EXPECT_EQ(report.take(),
              "\nError near line 3 col 12: intrinsic function used with wrong number of arguments:  SIN"
              "\nError near line 3 col 9: intrinsic function used with wrong number of arguments:  MAX");
    EXPECT_EQ(run.error_count, 2u);
}

}  // namespace
