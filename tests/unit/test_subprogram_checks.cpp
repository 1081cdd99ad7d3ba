/*
 * Builds small call and definition records by hand, runs the subprogram checker over them and
 * compares its printed report with the exact expected text. A test either installs symbols in the
 * global table, hangs headers on them and checks the whole table, or hands one reference header
 * and one other header straight to the comparison. Both ways print to run.list_file, which the
 * fixture points at a memory stream and reads back after each run. The table and the settings are
 * shared global state, so loops that check the whole table start each round from a fresh one, and
 * switches are set after that reset, not before.
 */
#include <gtest/gtest.h>
#include "context/run_state.h"
#include "context/settings.h"
#include "global/subprogram_checks.h"
#include "module/global_table.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "interface_records.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Modules that headers are recorded in; they need not be in the table.
GlobalSymbol named(const char *name) {
    GlobalSymbol g{};
    g.name = name;
    return g;
}
// These symbols have static storage, so headers may keep pointers to them for the whole run. They
// are not const because a header takes a plain GlobalSymbol pointer.
GlobalSymbol module_main = named("MAIN");
GlobalSymbol module_draw = named("DRAW");
GlobalSymbol module_calc = named("CALC");

// Packs both values in one word: the number of dimensions in the low 4 bits, the element count in
// the 28 bits above. dims(1, 10) is 10 * 16 + 1 = 161. The count must stay below 16 or it would
// spill into the size, and a size above 0x0FFFFFFF would lose its top bits.
constexpr uint32_t dims(uint32_t count, uint32_t size) { return size << 4 | count; }
// Equals dims(0, 1): no dimensions and a size of one element.
constexpr uint32_t scalar = 16;

// The parameters are ordered by how often a test needs them, while the braces follow the member
// order of ArgListElement. Left at the defaults, the element is a scalar variable; tests for
// functions, labels and expressions override the last two.
ArgListElement el(TypeCode type, uint16_t flags, uint32_t dims_size = scalar, StorageClass storage = class_variable) {
    return ArgListElement{dims_size, type, storage, flags};
}

// Usual element flags: a named dummy, a variable with a value, an expression.
constexpr uint16_t dummy = arg::lvalue;
// The set bit is what separates this from a plain dummy. An actual argument without it counts as
// not set when the dummy is used before it is set.
constexpr uint16_t variable = arg::lvalue | arg::set;
// Without the lvalue bit the argument cannot be assigned to, so a dummy marked assigned is
// reported against it as "const or expr".
constexpr uint16_t expression = arg::set;

// Builds a header without attaching it to a symbol, for tests that compare two headers directly.
// The one file name fills both file parameters of arg_header.
ArgListHeader *header(uint16_t flags, TypeCode type, GlobalSymbol *module, const char *file, uint16_t line,
                      const std::vector<ArgListElement> &args = {}) {
    return arg_header(flags, type, module, file, file, line, args);
}

// Records a header as the transfer does: the newest at the head of the list.
ArgListHeader *record(GlobalSymbol &g, uint16_t flags, TypeCode type, GlobalSymbol *module, const char *file,
                      uint16_t line, const std::vector<ArgListElement> &args = {}) {
    // Because each header goes in front, the list runs opposite to the order of the record calls
    // in a test. Expected texts that list several headers depend on this.
    return prepend(g, header(flags, type, module, file, line, args));
}

// Captures what the checker prints. SetUp opens the stream, take() closes it to get the text and
// opens a new one, and TearDown closes the last, so a stream is open whenever test code runs.
class SubprogramChecks : public ::testing::Test {
protected:
    // open_memstream allocates this and keeps the pointer and size up to date only on a flush or
    // close. It must therefore be read after fclose, and the fixture has to free it.
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = nullptr;

    void SetUp() override {
        fresh();
        out = open_memstream(&buffer, &size);
        run.list_file = out;
    }
    // The stream is closed before its buffer is freed, since closing still writes to the buffer.
    // list_file then goes back to stdout so that it does not keep pointing at a closed stream.
    void TearDown() override {
        std::fclose(out);
        std::free(buffer);
        run.list_file = stdout;
    }

    // An empty global table and default settings.
    void fresh() {
        // Leaves the output stream alone, so it can be called in the middle of a test. A reference
        // returned by subprogram() belongs to the table before the reset; the tests fetch a new
        // one after every call.
        reset_global_string_space();
        reset_global_symbols();
        begin_module_tables();
        reset_settings();
    }
    GlobalSymbol &subprogram(const char *name, TypeCode type, uint16_t flags = 0) {
        GlobalSymbol *g = install_global(enter_identifier(name), type, class_subprog);
        // Replaces the whole flag word instead of adding to it, so a symbol has exactly the flags
        // the test names, and none by default.
        g->flags = flags;
        return *g;
    }
    // The report printed since the last call.
    std::string take() {
        // Closing comes first because it brings buffer and size up to date. The string is built
        // from the explicit size, so an empty report gives "".
        std::fclose(out);
        std::string text(buffer, size);
        std::free(buffer);
        buffer = nullptr;
        out = open_memstream(&buffer, &size);
        // The old FILE is gone after fclose, so the checker must be pointed at the new stream
        // before it prints again.
        run.list_file = out;
        return text;
    }
    // Runs the checks on every symbol in the table, so each one installed since the last fresh()
    // can add to the text.
    std::string checked() {
        check_subprograms();
        return take();
    }
    // Bypasses the table and the choice of a reference: r is the side the other is measured
    // against, h the other one. The reports name the subprogram S whatever the headers hold.
    std::string compared(const ArgListHeader &r, const ArgListHeader &h) {
        compare_arg_lists("S", r, h);
        return take();
    }
};

// The argument lists show which definition is the reference. The call passes one real, which fits
// a.f alone; b.f takes two arguments and c.f none, so choosing either would add a "varying number
// of arguments" report. The definitions are not compared with each other on that point, and with
// external off the list of definitions disappears as well.
TEST_F(SubprogramChecks, MultipleDefinitionsListedNewestFirstAndFirstRecordedIsReference) {
    for (int external : {1, 0}) {
        fresh();
        settings.external = static_cast<int16_t>(external);
        GlobalSymbol &g = subprogram("SUB", type_subr, sym::used);
        record(g, hdr::definition, type_subr, &g, "a.f", 10, {el(type_real, dummy)});
        record(g, hdr::definition, type_subr, &g, "b.f", 20, {el(type_real, dummy), el(type_real, dummy)});
        record(g, hdr::definition, type_subr, &g, "c.f", 30);
        // The newest header is a call, which the definitions then displace;
        // it agrees with a.f only.
        record(g, hdr::call, type_subr, &module_main, "main.f", 5, {el(type_real, variable)});
        EXPECT_EQ(checked(), external ? "\nSubprogram SUB multiply defined:"
                                        "\n\tin module SUB line 30 file c.f"
                                        "\n\tin module SUB line 20 file b.f"
                                        "\n\tin module SUB line 10 file a.f"
                                      : "")
            << "extern " << external;
    }
}

TEST_F(SubprogramChecks, CallsWithoutDefinitionAreComparedWithTheFirstRecordedCall) {
    for (int external : {1, 0}) {
        fresh();
        settings.external = static_cast<int16_t>(external);
        GlobalSymbol &g = subprogram("PLOT", type_subr, sym::used);
        record(g, hdr::external_decl, type_subr, &module_main, "main.f", 3);
        record(g, hdr::call, type_subr, &module_main, "main.f", 7, {el(type_real, arg::lvalue | arg::used_before_set)});
        // An array where the first call passed a scalar, and not set: only a
        // definition would have its arrayness and usage compared.
        record(g, hdr::call, type_subr, &module_draw, "draw.f", 12,
               {el(type_intg, arg::lvalue | arg::array, dims(1, 10)), el(type_real, variable)});
        // Only this part depends on the external switch. The comparison between the two calls is
        // reported in both rounds.
        std::string defined = external ? "\nSubprogram PLOT never defined"
                                         "\n\tinvoked in module MAIN line 7 file main.f"
                                       : "";
        EXPECT_EQ(checked(), defined +
                                 "\nSubprogram PLOT: varying number of arguments:"
                                 "\n\tInvoked with 1 argument in module MAIN line 7 file main.f"
                                 "\n\tInvoked with 2 arguments in module DRAW line 12 file draw.f"
                                 "\nSubprogram PLOT:  argument data type mismatch"
                                 "\n  at position 1:"
                                 "\n\tActual type real  in module MAIN line 7 file main.f"
                                 "\n\tActual type intg  in module DRAW line 12 file draw.f")
            << "extern " << external;
    }
}

// The array hint needs all of these at once: novice level 3 or lower, a type other than
// subroutine, at least one argument, and no EXTERNAL declaration. The rows after the first each
// break one condition, then come the switch and the other kinds of header.
TEST_F(SubprogramChecks, NeverDefined) {
    struct Case {
        const char *what;
        int16_t external, novice;
        // Tells how this one header came about, while global_flags below sums up the symbol. The
        // pair has to fit: a row with just a declaration leaves out sym::used, which turns the
        // text into "never defined nor invoked".
        uint16_t header_flags;
        TypeCode type;
        uint32_t arg_count;
        uint16_t global_flags;
        GlobalSymbol *module;
        const char *expected;
    } cases[] = {
        {"function reference", 1, 3, hdr::call, type_real, 1, sym::used, &module_main,
         "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"
         "\n\t(possibly it is an array which was not declared)"},
        {"no hint for a wizard", 1, 4, hdr::call, type_real, 1, sym::used, &module_main,
         "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"},
        {"no hint when declared EXTERNAL", 1, 1, hdr::call, type_real, 1, sym::used | sym::declared_external,
         &module_main, "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"},
        {"no hint for a subroutine", 1, 1, hdr::call, type_subr, 1, sym::used, &module_main,
         "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"},
        {"no hint without arguments", 1, 1, hdr::call, type_real, 0, sym::used, &module_main,
         "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"},
        {"extern off", 0, 1, hdr::call, type_real, 1, sym::used, &module_main, ""},
        {"only declared", 1, 1, hdr::external_decl, type_real, 0, sym::declared_external, &module_main,
         "\nSubprogram F never defined nor invoked\n\tdeclared in module MAIN line 4 file main.f"},
        {"only passed", 1, 1, hdr::passed_as_arg, type_real, 0, sym::used, &module_main,
         "\nSubprogram F never defined\n\tinvoked in module MAIN line 4 file main.f"},
        {"unknown module", 1, 1, hdr::call, type_subr, 0, sym::used, nullptr,
         "\nSubprogram F never defined\n\tinvoked in module  line 4 file main.f"},
    };
    for (const Case &c : cases) {
        fresh();
        settings.external = c.external;
        settings.novice = c.novice;
        GlobalSymbol &g = subprogram("F", c.type, c.global_flags);
        // The vector is built with parentheses, giving arg_count copies of one element; a count of
        // 0 gives an empty argument list.
        record(g, c.header_flags, c.type, c.module, "main.f", 4,
               std::vector<ArgListElement>(c.arg_count, el(type_intg, variable)));
        EXPECT_EQ(checked(), c.expected) << c.what;
    }
}

// A definition whose symbol lacks sym::used is reported whether external is on or off. Block data
// and library modules are exempt although they lack the flag too; the main program row has it set.
TEST_F(SubprogramChecks, NeverInvoked) {
    struct Case {
        const char *what;
        int16_t external;
        TypeCode type;
        uint16_t global_flags;
        const char *expected;
    } cases[] = {
        {"subroutine", 1, type_subr, 0, "\nSubprogram S never invoked\n\tdefined in module S line 1 file s.f"},
        {"subroutine, extern off", 0, type_subr, 0,
         "\nSubprogram S never invoked\n\tdefined in module S line 1 file s.f"},
        {"block data", 1, type_data, 0, ""},
        {"read as a library", 1, type_subr, sym::library_module, ""},
        {"main program", 1, type_prog, sym::used, ""},
    };
    for (const Case &c : cases) {
        fresh();
        settings.external = c.external;
        GlobalSymbol &g = subprogram("S", c.type, c.global_flags);
        record(g, hdr::definition, c.type, &g, "s.f", 1);
        EXPECT_EQ(checked(), c.expected) << c.what;
    }
}

TEST_F(SubprogramChecks, InvokedInconsistentlyLabelsEachLineByItsOwnHeader) {
    // With two definitions recorded, leaving this on would put a "multiply defined" report in
    // front of the expected text.
    settings.external = 0;
    GlobalSymbol &g = subprogram("F", type_real, sym::used);
    record(g, hdr::definition, type_real, &g, "f.f", 1);
    record(g, hdr::call, type_intg, &module_main, "main.f", 8);
    record(g, hdr::external_decl, type_dble, &module_main, "main.f", 3);
    record(g, hdr::passed_as_arg, type_intg, &module_calc, "calc.f", 20);
    record(g, hdr::definition, type_dble, &g, "f2.f", 1);
    EXPECT_EQ(checked(), "\nSubprogram F invoked inconsistently:"
                         "\n\tDefined type real in module F line 1 file f.f"
                         "\n\tDefined type dble in module F line 1 file f2.f"
                         "\nSubprogram F invoked inconsistently:"
                         "\n\tDefined type real in module F line 1 file f.f"
                         "\n\tInvoked type intg in module CALC line 20 file calc.f"
                         "\nSubprogram F invoked inconsistently:"
                         "\n\tDefined type real in module F line 1 file f.f"
                         "\n\tInvoked type intg in module MAIN line 8 file main.f");

    // Declarations alone are not compared with one another.
    fresh();
    // The reset restored the defaults, so the switch has to be cleared again. With it on, a symbol
    // that is merely declared is reported as never defined nor invoked.
    settings.external = 0;
    GlobalSymbol &e = subprogram("E", type_real, sym::declared_external);
    record(e, hdr::external_decl, type_real, &module_main, "main.f", 3);
    record(e, hdr::external_decl, type_intg, &module_calc, "calc.f", 4);
    EXPECT_EQ(checked(), "");
}

// The number of positions compared is the smaller of the two counts: min(2, 1) = 1 in the first
// comparison and min(0, 1) = 0 in the second, where the count report stands alone.
TEST_F(SubprogramChecks, VaryingNumberOfArgumentsComparesTheCommonPositions) {
    GlobalSymbol s = named("S");
    // The second dummy is an array that is assigned: it has no partner, so
    // neither arrayness nor usage is reported for it.
    ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2,
                              {el(type_real, dummy), el(type_real, dummy | arg::array | arg::assigned, dims(1, 5))});
    ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9, {el(type_intg, expression)});
    EXPECT_EQ(compared(*r, *h), "\nSubprogram S: varying number of arguments:"
                                "\n\tDefined with 2 arguments in module S line 2 file s.f"
                                "\n\tInvoked with 1 argument in module MAIN line 9 file main.f"
                                "\nSubprogram S:  argument data type mismatch"
                                "\n  at position 1:"
                                "\n\tDummy type real  in module S line 2 file s.f"
                                "\n\tActual type intg  in module MAIN line 9 file main.f");

    // No common position is left, so the type of the call's argument does not matter. The text
    // also pins the wording: "0 arguments" but "1 argument".
    ArgListHeader *none = header(hdr::definition, type_subr, &s, "s.f", 2);
    EXPECT_EQ(compared(*none, *h), "\nSubprogram S: varying number of arguments:"
                                   "\n\tDefined with 0 arguments in module S line 2 file s.f"
                                   "\n\tInvoked with 1 argument in module MAIN line 9 file main.f");
}

// All five positions differ in type; three are printed and the fourth turns into "etc...".
// Stopping there must not end the later steps, which start again at position 1: an array dummy
// given a scalar at position 1, and an assigned dummy given an expression at position 2.
TEST_F(SubprogramChecks, TypeCutOffLeavesArraynessAndUsageSteps) {
    GlobalSymbol s = named("S");
    ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2,
                              {el(type_real, dummy | arg::array, dims(1, 10)), el(type_real, dummy | arg::assigned),
                               el(type_intg, dummy), el(type_logl, dummy), el(type_char, dummy)});
    ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9,
                              {el(type_intg, variable), el(type_dble, expression), el(type_real, variable),
                               el(type_intg, variable), el(type_real, variable)});
    EXPECT_EQ(compared(*r, *h), "\nSubprogram S:  argument data type mismatch"
                                "\n  at position 1:"
                                "\n\tDummy type real  in module S line 2 file s.f"
                                "\n\tActual type intg  in module MAIN line 9 file main.f"
                                "\n  at position 2:"
                                "\n\tDummy type real  in module S line 2 file s.f"
                                "\n\tActual type dble  in module MAIN line 9 file main.f"
                                "\n  at position 3:"
                                "\n\tDummy type intg  in module S line 2 file s.f"
                                "\n\tActual type real  in module MAIN line 9 file main.f"
                                "\n etc..."
                                "\nSubprogram S:  argument arrayness mismatch"
                                "\n  at position 1:"
                                "\n\tDummy arg is array in module S line 2 file s.f"
                                "\n\tActual arg is scalar in module MAIN line 9 file main.f"
                                "\nSubprogram S:  argument usage mismatch"
                                "\n  at position 2:"
                                "\n\tDummy arg is modified in module S line 2 file s.f"
                                "\n\tActual arg is const or expr in module MAIN line 9 file main.f");
}

// Hollerith passes against intg and logl, and in the one reversed pair shown, but not against
// real. The storage class counts too: a real function and a real variable mismatch although both
// are real. The hint appears when a dummy used as a function receives a variable, unless the dummy
// is declared EXTERNAL or is a subroutine.
TEST_F(SubprogramChecks, DataTypeExemptionsAndTheUndeclaredArrayHint) {
    const std::string mismatch = "\nSubprogram S:  argument data type mismatch\n  at position 1:";
    const std::string hint = "\n\t(possibly it is an array which was not declared)";
    struct Case {
        // The dummy and the actual argument, in that order. A row with an empty expected text is a
        // pair that must be accepted.
        ArgListElement d, a;
        std::string expected;
    } cases[] = {
        {el(type_intg, dummy), el(type_holl, expression), ""},
        {el(type_logl, dummy), el(type_holl, expression), ""},
        {el(type_holl, dummy), el(type_intg, variable), ""},
        {el(type_real, dummy), el(type_holl, expression),
         mismatch + "\n\tDummy type real  in module S line 2 file s.f\n\tActual type holl  in module MAIN line 9 file main.f"},
        {el(type_real, dummy, scalar, class_subprog), el(type_real, variable),
         mismatch + "\n\tDummy type real subprog in module S line 2 file s.f"
                    "\n\tActual type real  in module MAIN line 9 file main.f" + hint},
        {el(type_real, dummy | arg::declared_external, scalar, class_subprog), el(type_real, variable),
         mismatch + "\n\tDummy type real subprog in module S line 2 file s.f"
                    "\n\tActual type real  in module MAIN line 9 file main.f"},
        {el(type_subr, dummy, scalar, class_subprog), el(type_real, variable),
         mismatch + "\n\tDummy type subr subprog in module S line 2 file s.f"
                    "\n\tActual type real  in module MAIN line 9 file main.f"},
        {el(type_real, dummy, scalar, class_subprog), el(type_intg, expression, 0, class_subprog),
         mismatch + "\n\tDummy type real subprog in module S line 2 file s.f"
                    "\n\tActual type intg subprog in module MAIN line 9 file main.f"},
        {el(type_real, dummy), el(type_real, expression, 0, class_stmt_fun),
         mismatch + "\n\tDummy type real  in module S line 2 file s.f"
                    "\n\tActual type real stmt fun in module MAIN line 9 file main.f"},
        {el(type_intg, dummy), el(type_labl, expression, 0, class_label),
         mismatch + "\n\tDummy type intg  in module S line 2 file s.f"
                    "\n\tActual type labl label in module MAIN line 9 file main.f"},
    };
    GlobalSymbol s = named("S");
    for (const Case &c : cases) {
        ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2, {c.d});
        ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9, {c.a});
        EXPECT_EQ(compared(*r, *h), c.expected) << type_name(c.d.type) << " " << type_name(c.a.type);
    }
}

// Size and dimension differences, and an element passed for an array, are reported at level 1 but
// the rows at level 2 expect silence. A scalar against an array, either way round, is still
// reported at level 5. A dummy size of 0 or 1 matches any actual size in these rows, provided the
// number of dimensions agrees: dims(2, 1) accepts dims(2, 30), while dims(1, 1) against dims(3,
// 24) is reported.
TEST_F(SubprogramChecks, ArraynessByNoviceLevel) {
    const std::string heading = "\nSubprogram S:  argument arrayness mismatch\n  at position 1:";
    const ArgListElement scalar_dummy = el(type_real, dummy);
    // The three helpers differ in flags alone. An element of an array keeps the array bit and the
    // dimensions of its array, and array_element is what tells it from the whole array, so it may
    // stand for a scalar dummy.
    auto array_dummy = [](uint32_t word) { return el(type_real, dummy | arg::array, word); };
    auto whole = [](uint32_t word) { return el(type_real, variable | arg::array, word); };
    auto element = [](uint32_t word) { return el(type_real, variable | arg::array | arg::array_element, word); };
    struct Case {
        const char *what;
        ArgListElement d, a;
        int16_t novice;
        std::string expected;
    } cases[] = {
        {"sizes differ", array_dummy(dims(1, 20)), whole(dims(1, 10)), 1,
         heading + "\n\tDummy arg 1 dim size 20 in module S line 2 file s.f"
                   "\n\tActual arg 1 dim size 10 in module MAIN line 9 file main.f"},
        {"sizes differ, level 2", array_dummy(dims(1, 20)), whole(dims(1, 10)), 2, ""},
        {"assumed size, dimensions differ", array_dummy(dims(1, 0)), whole(dims(2, 6)), 1,
         heading + "\n\tDummy arg 1 dim size 0 in module S line 2 file s.f"
                   "\n\tActual arg 2 dims size 6 in module MAIN line 9 file main.f"},
        {"assumed size, same dimensions", array_dummy(dims(1, 0)), whole(dims(1, 6)), 1, ""},
        {"one element, same dimensions", array_dummy(dims(2, 1)), whole(dims(2, 30)), 1, ""},
        {"one element, dimensions differ", array_dummy(dims(1, 1)), whole(dims(3, 24)), 1,
         heading + "\n\tDummy arg 1 dim size 1 in module S line 2 file s.f"
                   "\n\tActual arg 3 dims size 24 in module MAIN line 9 file main.f"},
        {"same size, dimensions differ", array_dummy(dims(2, 20)), whole(dims(1, 20)), 1,
         heading + "\n\tDummy arg 2 dims size 20 in module S line 2 file s.f"
                   "\n\tActual arg 1 dim size 20 in module MAIN line 9 file main.f"},
        {"28-bit size", array_dummy(dims(1, 0x0FFFFFFF)), whole(dims(1, 2)), 1,
         heading + "\n\tDummy arg 1 dim size 268435455 in module S line 2 file s.f"
                   "\n\tActual arg 1 dim size 2 in module MAIN line 9 file main.f"},
        {"element for array", array_dummy(dims(1, 20)), element(dims(1, 10)), 1,
         heading + "\n\tDummy arg is whole array in module S line 2 file s.f"
                   "\n\tActual arg is array element in module MAIN line 9 file main.f"},
        {"element for array, level 2", array_dummy(dims(1, 20)), element(dims(1, 10)), 2, ""},
        {"scalar for array", array_dummy(dims(1, 20)), el(type_real, variable), 5,
         heading + "\n\tDummy arg is array in module S line 2 file s.f"
                   "\n\tActual arg is scalar in module MAIN line 9 file main.f"},
        {"array for scalar", scalar_dummy, whole(dims(1, 10)), 5,
         heading + "\n\tDummy arg is scalar in module S line 2 file s.f"
                   "\n\tActual arg is whole array in module MAIN line 9 file main.f"},
        {"element for scalar", scalar_dummy, element(dims(1, 10)), 1, ""},
        {"Hollerith for array", el(type_intg, dummy | arg::array, dims(1, 20)), el(type_holl, expression, 0), 1, ""},
        // Only the data types are compared when either side is not a variable.
        {"function for array", array_dummy(dims(1, 20)), el(type_real, expression, scalar, class_subprog), 1,
         "\nSubprogram S:  argument data type mismatch\n  at position 1:"
         "\n\tDummy type real  in module S line 2 file s.f"
         "\n\tActual type real subprog in module MAIN line 9 file main.f"},
    };
    GlobalSymbol s = named("S");
    for (const Case &c : cases) {
        // Set in each round because no reset happens between the rows; a level left over from the
        // row before would decide the result.
        settings.novice = c.novice;
        ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2, {c.d});
        ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9, {c.a});
        EXPECT_EQ(compared(*r, *h), c.expected) << c.what;
    }
}

// Two demands on the actual argument are tested: an assigned dummy needs an lvalue, and a dummy
// used before it is set needs the set bit. An unset variable is fine for a dummy that is only
// assigned. When both demands fail at one position, just the "modified" report is printed.
TEST_F(SubprogramChecks, UsageBySwitch) {
    const std::string heading = "\nSubprogram S:  argument usage mismatch\n  at position 1:";
    const std::string modified = heading + "\n\tDummy arg is modified in module S line 2 file s.f"
                                           "\n\tActual arg is const or expr in module MAIN line 9 file main.f";
    struct Case {
        const char *what;
        // Flag words, not whole elements: both sides are real scalars, so no type or arrayness
        // report can mix with the usage text.
        uint16_t d, a;
        int16_t usage;
        std::string expected;
    } cases[] = {
        {"constant for assigned dummy", dummy | arg::assigned, expression, 1, modified},
        {"usage off", dummy | arg::assigned, expression, 0, ""},
        {"variable for assigned dummy", dummy | arg::assigned, arg::lvalue, 1, ""},
        {"unset for used dummy", dummy | arg::used_before_set, arg::lvalue, 1,
         heading + "\n\tDummy arg used before set in module S line 2 file s.f"
                   "\n\tActual arg not set in module MAIN line 9 file main.f"},
        {"set for used dummy", dummy | arg::used_before_set, variable, 1, ""},
        {"both at once", dummy | arg::assigned | arg::used_before_set, 0, 1, modified},
    };
    GlobalSymbol s = named("S");
    for (const Case &c : cases) {
        settings.usage = c.usage;
        ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2, {el(type_real, c.d)});
        ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9, {el(type_real, c.a)});
        EXPECT_EQ(compared(*r, *h), c.expected) << c.what;
    }
}

// All four positions fail both checks, while the types agree. Each check prints three positions
// and then its own "etc...". If they shared one count, the usage part would be cut short by the
// arrayness part.
TEST_F(SubprogramChecks, ArraynessAndUsageCutOffsAreSeparate) {
    GlobalSymbol s = named("S");
    std::vector<ArgListElement> dummies(4, el(type_real, dummy | arg::array | arg::assigned, dims(1, 3)));
    // A dimension word of 0 and no array flag make this a scalar, and the missing lvalue bit makes
    // it an expression, so one element fails both checks.
    std::vector<ArgListElement> actuals(4, el(type_real, expression, 0));
    ArgListHeader *r = header(hdr::definition, type_subr, &s, "s.f", 2, dummies);
    ArgListHeader *h = header(hdr::call, type_subr, &module_main, "main.f", 9, actuals);
    std::string arrayness = "\nSubprogram S:  argument arrayness mismatch", usage = "\nSubprogram S:  argument usage mismatch";
    for (int i = 1; i <= 3; i++) {
        std::string at = "\n  at position " + std::to_string(i) + ":";
        arrayness += at + "\n\tDummy arg is array in module S line 2 file s.f"
                          "\n\tActual arg is scalar in module MAIN line 9 file main.f";
        usage += at + "\n\tDummy arg is modified in module S line 2 file s.f"
                      "\n\tActual arg is const or expr in module MAIN line 9 file main.f";
    }
    EXPECT_EQ(compared(*r, *h), arrayness + "\n etc..." + usage + "\n etc...");
}

// LOST has no header to compare, and the report about it must not stop the run: S, installed
// later, still gets its own check. BLK has no headers either, but it is a common block and not a
// subprogram, so it is passed over without a message.
TEST_F(SubprogramChecks, EntryWithoutHeadersIsReportedAndSkipped) {
    subprogram("LOST", type_subr);
    install_global(enter_identifier("BLK"), type_comm, class_common);
    GlobalSymbol &s = subprogram("S", type_subr);
    record(s, hdr::definition, type_subr, &s, "s.f", 1);
    EXPECT_EQ(checked(), "\nOops--global symbol LOST has no argument lists"
                         "\nSubprogram S never invoked\n\tdefined in module S line 1 file s.f");
}

}  // namespace
