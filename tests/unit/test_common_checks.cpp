/*
 * Drives check_common_blocks with hand-built declarations of COMMON blocks and compares the whole
 * printed report with the expected text. A test sets settings.common or keeps the level left by
 * the reset, installs a block, records its declarations oldest first and calls checked, which runs
 * the check and returns what was printed. The tables, the settings and run.list_file are global,
 * so the fixture resets the first two and points the last at a memory stream during a test.
 * Recording order matters to the expected texts: it breaks ties for the reference declaration and
 * sets the order of findings.
 */
#include <gtest/gtest.h>
#include "context/run_state.h"
#include "context/settings.h"
#include "global/common_checks.h"
#include "module/global_table.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "interface_records.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Modules that declarations are recorded in; they need not be in the table.
GlobalSymbol named(const char *name) {
    // The braces zero every field, so only the name is set.
    GlobalSymbol g{};
    g.name = name;
    return g;
}
// Records keep a pointer to their module, so these live as long as the program.
GlobalSymbol module_main = named("MAIN");
GlobalSymbol module_calc = named("CALC");

// The low four bits hold the number of dimensions and the bits above them the total number of
// elements: dims(1, 2) is 2 * 16 + 1 = 33. A count above 15 would spill into the size.
constexpr uint32_t dims(uint32_t count, uint32_t size) { return size << 4 | count; }
// No dimensions and one element, the same as dims(0, 1).
constexpr uint32_t scalar = 16;

CommonListElement var(TypeCode type, uint32_t dims_size = scalar) { return CommonListElement{dims_size, type, 0}; }

CommonListHeader *header(GlobalSymbol *module, const char *file, uint16_t line,
                         const std::vector<CommonListElement> &vars) {
    // One name serves as both the file and the top file, and the flags stay 0.
    return common_header(module, file, file, line, vars);
}

// Records a declaration as the transfer does: the newest at the head.
void record(GlobalSymbol &g, CommonListHeader *h) { prepend(g, h); }

class CommonChecks : public ::testing::Test {
protected:
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = nullptr;

    void SetUp() override {
        fresh();
        out = open_memstream(&buffer, &size);
        run.list_file = out;
    }
    void TearDown() override {
        // The stream is closed before the buffer is freed, because fclose still flushes into it
        // and settles its address and size.
        std::fclose(out);
        std::free(buffer);
        // The report pointer must not be left on the closed stream.
        run.list_file = stdout;
    }
    // Tests that loop over cases call this again for each one, so that block A does not keep the
    // declarations of the case before. It resets the level too, so settings.common has to be set
    // after it.
    void fresh() {
        reset_global_string_space();
        reset_global_symbols();
        begin_module_tables();
        reset_settings();
    }
    GlobalSymbol &block(const char *name) { return *install_global(enter_identifier(name), type_comm, class_common); }
    // Two declarations of block A, the MAIN one recorded first.
    GlobalSymbol &two_declarations(const std::vector<CommonListElement> &first,
                                   const std::vector<CommonListElement> &second) {
        // The modules, files and lines given here are the ones the expected texts name. As each
        // record goes to the head, the list runs CALC, then MAIN.
        GlobalSymbol &a = block("A");
        record(a, header(&module_main, "main.f", 3, first));
        record(a, header(&module_calc, "calc.f", 7, second));
        return a;
    }
    std::string checked() {
        check_common_blocks();
        // Closing the stream makes buffer and size final. A new stream is opened straight away, so
        // the next call returns only its own report and TearDown has an open stream to close.
        std::fclose(out);
        std::string text(buffer, size);
        std::free(buffer);
        buffer = nullptr;
        out = open_memstream(&buffer, &size);
        run.list_file = out;
        return text;
    }
};

TEST_F(CommonChecks, LevelZeroPrintsNothingAndOthersReportUndeclaredBlocks) {
    const std::string never = "\nCommon block N never defined";
    const std::string types = "\nCommon block A: data type mismatch"
                              "\n\tWord 1 is type real in module MAIN line 3 file main.f"
                              "\n\tWord 1 is type intg in module CALC line 7 file calc.f";
    const std::string expected[] = {
        "",
        types + never,
        types + never,
        "\nCommon block A: data type mismatch"
        "\n  at position 1:"
        "\n\tVariable declared type real in module MAIN line 3 file main.f"
        "\n\tVariable declared type intg in module CALC line 7 file calc.f" +
            never,
    };
    // Levels 1 and 2 describe the type mismatch by word, level 3 by the position of the variable.
    for (int16_t level = 0; level <= 3; level++) {
        fresh();
        settings.common = level;
        // Equal counts: the declaration recorded first is the reference.
        two_declarations({var(type_real)}, {var(type_intg)});
        // Installed with no declaration recorded, which is what makes it never defined.
        block("N");
        EXPECT_EQ(checked(), expected[level]) << "common " << level;
    }
}

// Level 1 compares types word by word, level 2 also compares the total number of words, and level
// 3 compares variable by variable: their number, types, dimensions and sizes. Two real scalars and
// a real array of two fill the same two words, so only level 3 tells them apart.
TEST_F(CommonChecks, DeclarationPairsByLevel) {
    const std::string main_words = " in module MAIN line 3 file main.f";
    const std::string calc_words = " in module CALC line 7 file calc.f";
    // A word here is one element, whatever its type: a double scalar is reported as 1 word against
    // the 2 words of two reals.
    const CommonListElement real = var(type_real), intg = var(type_intg);
    // In the case of runs, MAIN has real in words 1 to 3, intg in 4 and logl in 5, while CALC has
    // real in 1 and 2 and intg in 3 to 5. A variable of no elements takes up no word, but its type
    // is still compared with the word at that place: a real one before a real passes, an intg one
    // at word 2 is reported.
    struct Case {
        const char *what;
        std::vector<CommonListElement> first, second;
        int16_t level;
        std::string expected;
    } cases[] = {
        {"two scalars, one array of two", {real, real}, {var(type_real, dims(1, 2))}, 1, ""},
        {"two scalars, one array of two", {real, real}, {var(type_real, dims(1, 2))}, 2, ""},
        {"two scalars, one array of two", {real, real}, {var(type_real, dims(1, 2))}, 3,
         "\nCommon block A: varying length:"
         "\n\tDeclared with 2 variables" + main_words + "\n\tDeclared with 1 variable" + calc_words +
             "\nCommon block A: array dimen/size mismatch"
             "\nat position 1:"
             "\n\tDeclared with 0 dimensions" + main_words + "\n\tDeclared with 1 dimension" + calc_words +
             "\nat position 1:"
             "\n\tDeclared with size 1" + main_words + "\n\tDeclared with size 2" + calc_words},
        // The two reals have more variables, so they are the reference.
        {"double against two reals", {var(type_dble)}, {real, real}, 1,
         "\nCommon block A: data type mismatch"
         "\n\tWord 1 is type real" + calc_words + "\n\tWord 1 is type dble" + main_words},
        {"double against two reals", {var(type_dble)}, {real, real}, 2,
         "\nCommon block A: varying length:"
         "\n\tDeclared with 2 words" + calc_words + "\n\tDeclared with 1 word" + main_words +
             "\nCommon block A: data type mismatch"
             "\n\tWord 1 is type real" + calc_words + "\n\tWord 1 is type dble" + main_words},
        {"ten against five", {var(type_real, dims(1, 10))}, {var(type_real, dims(1, 5))}, 1, ""},
        {"ten against five", {var(type_real, dims(1, 10))}, {var(type_real, dims(1, 5))}, 2,
         "\nCommon block A: varying length:"
         "\n\tDeclared with 10 words" + main_words + "\n\tDeclared with 5 words" + calc_words},
        {"ten against five", {var(type_real, dims(1, 10))}, {var(type_real, dims(1, 5))}, 3,
         "\nCommon block A: array dimen/size mismatch"
         "\nat position 1:"
         "\n\tDeclared with size 10" + main_words + "\n\tDeclared with size 5" + calc_words},
        // Runs of words: the first disagreement is at word 3, and the one at
        // word 5 is not reported.
        {"first disagreement inside runs", {var(type_real, dims(1, 3)), intg, var(type_logl)},
         {var(type_real, dims(1, 2)), var(type_intg, dims(1, 2)), intg}, 1,
         "\nCommon block A: data type mismatch"
         "\n\tWord 3 is type real" + main_words + "\n\tWord 3 is type intg" + calc_words},
        {"zero-element variable agrees and yields", {var(type_real, dims(1, 0)), real, intg}, {real, intg}, 2, ""},
        {"zero-element variable disagrees", {real, var(type_intg, dims(1, 0)), real}, {real, real}, 2,
         "\nCommon block A: data type mismatch"
         "\n\tWord 2 is type intg" + main_words + "\n\tWord 2 is type real" + calc_words},
    };
    for (const Case &c : cases) {
        fresh();
        settings.common = c.level;
        // MAIN gets the first list and CALC the second. The reference, printed first in each pair,
        // is the one with more variables, or MAIN when they are equal.
        two_declarations(c.first, c.second);
        EXPECT_EQ(checked(), c.expected) << c.what << ", common " << c.level;
    }
}

TEST_F(CommonChecks, UnknownModulePrintsAnEmptyName) {
    // Level 2 reports the lengths in words, here 2 against 1. The empty name leaves two blanks
    // before "line".
    settings.common = 2;
    GlobalSymbol &a = block("A");
    record(a, header(&module_main, "main.f", 3, {var(type_real), var(type_real)}));
    record(a, header(nullptr, "inc.h", 7, {var(type_real)}));
    EXPECT_EQ(checked(), "\nCommon block A: varying length:"
                         "\n\tDeclared with 2 words in module MAIN line 3 file main.f"
                         "\n\tDeclared with 1 word in module  line 7 file inc.h");
}

TEST_F(CommonChecks, EveryDeclarationIsComparedWithTheLargestRecordedFirst) {
    const CommonListElement real = var(type_real);
    // These are locals that the records point to, so the check has to run before the test returns.
    GlobalSymbol one = named("ONE"), two = named("TWO"), three = named("THREE"), four = named("FOUR");
    GlobalSymbol &a = block("A");
    record(a, header(&module_main, "a.f", 1, {real, real}));
    record(a, header(&one, "b.f", 2, {real, real, real}));
    record(a, header(&two, "c.f", 3, {real}));
    record(a, header(&three, "d.f", 4, {real, real, var(type_intg)}));
    record(a, header(&four, "e.f", 5, {real, real}));
    // ONE and THREE both have three variables, and ONE is the reference as the earlier of the two.
    // The others follow from the newest record to the oldest: FOUR, THREE, TWO, MAIN.
    EXPECT_EQ(checked(), "\nCommon block A: varying length:"
                         "\n\tDeclared with 3 variables in module ONE line 2 file b.f"
                         "\n\tDeclared with 2 variables in module FOUR line 5 file e.f"
                         "\nCommon block A: data type mismatch"
                         "\n  at position 3:"
                         "\n\tVariable declared type real in module ONE line 2 file b.f"
                         "\n\tVariable declared type intg in module THREE line 4 file d.f"
                         "\nCommon block A: varying length:"
                         "\n\tDeclared with 3 variables in module ONE line 2 file b.f"
                         "\n\tDeclared with 1 variable in module TWO line 3 file c.f"
                         "\nCommon block A: varying length:"
                         "\n\tDeclared with 3 variables in module ONE line 2 file b.f"
                         "\n\tDeclared with 2 variables in module MAIN line 1 file a.f");
}

TEST_F(CommonChecks, VariableFindingsStopAfterThree) {
    const CommonListElement real = var(type_real);
    // All five types differ, so two findings are cut off. Dimensions and sizes share a separate
    // limit: positions 1 and 2 differ in both, which makes four findings, and the size at position
    // 2 is the one left out.
    two_declarations({real, real, real, real, real},
                     {var(type_intg, dims(1, 4)), var(type_intg, dims(2, 4)), var(type_intg), var(type_intg),
                      var(type_intg)});
    const std::string main_vars = " in module MAIN line 3 file main.f";
    const std::string calc_vars = " in module CALC line 7 file calc.f";
    std::string types = "\nCommon block A: data type mismatch";
    for (int i = 1; i <= 3; i++)
        types += "\n  at position " + std::to_string(i) + ":\n\tVariable declared type real" + main_vars +
                 "\n\tVariable declared type intg" + calc_vars;
    EXPECT_EQ(checked(), types + "\n etc..." +
                             "\nCommon block A: array dimen/size mismatch"
                             "\nat position 1:"
                             "\n\tDeclared with 0 dimensions" + main_vars + "\n\tDeclared with 1 dimension" + calc_vars +
                             "\nat position 1:"
                             "\n\tDeclared with size 1" + main_vars + "\n\tDeclared with size 4" + calc_vars +
                             "\nat position 2:"
                             "\n\tDeclared with 0 dimensions" + main_vars + "\n\tDeclared with 2 dimensions" + calc_vars +
                             "\n etc...");
}

TEST_F(CommonChecks, LargeArraysAreWalkedByRuns) {
    settings.common = 2;
    constexpr uint32_t arrays = 400;
    // Each declaration covers 400 * 65535 = 26214000 words.
    std::vector<CommonListElement> vars(arrays, var(type_real, dims(1, 65535)));
    std::vector<CommonListElement> last_differs = vars;
    // Only the last array differs, so the whole run before it must be passed to find the mismatch.
    last_differs.back().type = type_intg;
    GlobalSymbol &big = block("BIG");
    record(big, header(&module_main, "main.f", 3, vars));
    // A word-by-word walk would take billions of steps over these.
    for (int i = 0; i < 100; i++) record(big, header(&module_calc, "calc.f", static_cast<uint16_t>(10 + i), vars));
    // All declarations have 400 variables, so MAIN, recorded first, is the reference; the hundred
    // equal ones add nothing to the report.
    record(big, header(&module_calc, "calc.f", 7, last_differs));
    std::string report = checked();
    // 399 arrays of 65535 words come before the last one.
    EXPECT_EQ(report, "\nCommon block BIG: data type mismatch"
                      "\n\tWord 26148466 is type real in module MAIN line 3 file main.f"
                      "\n\tWord 26148466 is type intg in module CALC line 7 file calc.f");
}

}  // namespace
