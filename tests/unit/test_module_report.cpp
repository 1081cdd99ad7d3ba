// The end-of-module report and the symbol-table dumps, on local tables
// filled by hand: the exact text of each section, which entries each one
// leaves out, and what it adds to the warning count.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "context/run_state.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "module/module_report.h"
#include "parser/specifications.h"
#include "symtab/dumps.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"

namespace {

// Gives each test empty symbol tables, reset settings without the usage section, and an in-memory
// stream in place of the listing. A typical test sets its switches, installs symbols by hand,
// calls report_module or dump_tables and compares printed() with the exact text.
struct ReportTest : ::testing::Test {
    FILE *out = nullptr;
    // Allocated by open_memstream and valid only after a flush or close; a later write may move
    // it, which is why printed() copies the text.
    char *buf = nullptr;
    size_t size = 0;

    // Only the sections a test switches on appear.
    void SetUp() override {
        reset_settings();
        settings.usage = 0;
        specs.implicit_none_seen = false;
        reset_global_string_space();
        reset_global_symbols();
        begin_module_tables();
        run.warning_count = 0;
        out = open_memstream(&buf, &size);
        run.list_file = out;
    }
    void TearDown() override {
        // Closing comes before freeing: fclose flushes into the buffer and sets buf for the last
        // time, and the stream must not write to freed memory.
        std::fclose(out);
        std::free(buf);
        run.list_file = stdout;
        reset_settings();
        specs.implicit_none_seen = false;
        begin_module_tables();
    }

    // A fresh table and report stream for the next case of a table.
    void fresh() {
        // SetUp alone would leak the open stream. Both calls also reset the settings and local
        // tables, so switches are set and symbols added after fresh(), and entries or slots
        // obtained before it are not used again.
        TearDown();
        SetUp();
    }

    std::string printed() {
        // Without the flush, buf and size would lag behind what was written. The result is
        // everything since SetUp, not only since the last call.
        std::fflush(out);
        return std::string(buf, size);
    }

    // Enters the name and installs it in the local table, in call order. The flags replace
    // whatever install_local set, so an entry holds exactly the bits passed. Tests keep the
    // returned pointers while adding more, so entries must not move.
    static LocalSymbol *add(const char *name, TypeCode type, StorageClass storage = class_variable,
                            uint16_t flags = 0) {
        LocalSymbol *e = install_local(enter_identifier(name), type, storage, 1);
        e->flags = flags;
        return e;
    }
    // The module's own name, as its header statement declares it.
    static int16_t module(const char *name, TypeCode type) {
        add(name, type, class_variable, sym::entry);
        return static_cast<int16_t>(find_slot(name));
    }
    // Links the entries in a circle, the last back to the first: {r, i, k} gives r to i, i to k
    // and k to r, so that every member can be reached from any other.
    static void equivalence(std::vector<LocalSymbol *> ring) {
        for (size_t i = 0; i < ring.size(); i++) ring[i]->equiv_link = ring[(i + 1) % ring.size()];
    }
};

// Name column of a name list: "%10s" then nine spaces.
std::string plain(const char *name) {
    // Room for names of up to 54 characters; snprintf cuts longer ones, so the 70-character name
    // below is padded by hand.
    char text[64];
    std::snprintf(text, sizeof text, "%10s%9s", name, "");
    return text;
}

const std::string footnote = "\n* Variable not declared. Type has been implicitly defined.\n";

// In byte order % (0x25) comes before digits, digits before capitals, and the underscore (0x5F)
// after them, which puts A1, AB and A_B in that order.
TEST_F(ReportTest, SortIsByteWiseAndKeepsEqualNamesInOrder) {
    LocalSymbol *b = add("A_B", type_intg);
    LocalSymbol *main = add("%MAIN", type_prog);
    LocalSymbol *ab = add("AB", type_intg);
    LocalSymbol *var = add("LONGNM", type_intg);
    LocalSymbol *a1 = add("A1", type_intg);
    LocalSymbol *block = add("LONGNM", type_comm, class_common);
    LocalSymbol *list[] = {b, var, main, block, ab, a1};
    sort_by_name(list, 6);
    std::vector<LocalSymbol *> want = {main, a1, ab, b, var, block};
    EXPECT_EQ(std::vector<LocalSymbol *>(list, list + 6), want);
    LocalSymbol *reversed[] = {block, var};
    sort_by_name(reversed, 2);
    EXPECT_EQ(reversed[0], block);
}

// The line wraps when the running width (max(length, 10) + 9 per name)
// would pass 78: four short names fit, a long one takes more room.
TEST_F(ReportTest, NameListWrapsAtColumn78) {
    // Four names take 4 x 19 = 76, and a fifth would make 95. In the second case 22 + 19 + 19 =
    // 60, and D would make 79. The third name is 70 + 9 = 79 by itself, so the line breaks even
    // before the first name and leaves an empty one.
    struct Case {
        std::vector<const char *> names;  // in sorted order
        std::string body;
    } cases[] = {
        {{"A", "BB", "C", "D", "E"}, plain("A") + plain("BB") + plain("C") + plain("D") + "\n" + plain("E")},
        {{"AAAAAAAAAAAA1", "B", "C", "D"},
         "AAAAAAAAAAAA1" + std::string(9, ' ') + plain("B") + plain("C") + "\n" + plain("D")},
        {{"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR", "B"},
         "\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR" + std::string(9, ' ') + "\n" +
             plain("B")},
    };
    for (const Case &c : cases) {
        fresh();
        settings.declare = 1;
        int16_t m = module("S", type_subr);
        for (auto it = c.names.rbegin(); it != c.names.rend(); ++it) add(*it, type_undf);
        report_module(m);
        EXPECT_EQ(printed(), "\nIdentifiers of undeclared type in module S:\n" + c.body + "\n") << c.names[0];
    }
}

// F and G show up both as entry points and as variables. FUNC, SF and G have no declared type and
// fall back to REAL by their first letters, hence the stars; SIN, as an intrinsic, is shown as
// intrns without a type or star.
TEST_F(ReportTest, SymtabListsModuleProceduresBlocksAndVariables) {
    settings.symtab = 1;
    int16_t m = module("F", type_intg);
    add("G", type_undf, class_variable, sym::entry);
    add("SUBX", type_subr, class_subprog);
    add("SIN", type_undf, class_subprog, sym::intrinsic | sym::invoked_as_function);
    add("FUNC", type_undf, class_subprog, sym::invoked_as_function);
    add("SF", type_undf, class_stmt_fun, sym::external);
    add("BLK", type_comm, class_common);
    add("X", type_real);
    report_module(m);
    std::string want = "\n\nModule F: func: intg\n"
                       "\nEntry Points\n\n" + plain("F") + plain("G") + "\n"
                       "\nExternal subprograms referenced:\n\n"
                       "      FUNC: real*  "
                       "       SIN: intrns "
                       "      SUBX: subr   \n"
                       "\nStatement functions defined:\n\n"
                       "        SF: real*  \n"
                       "\nCommon blocks referenced:\n\n" + plain("BLK") + "\n"
                       "\nVariables:\n "
                       "\n      Name Type Dims     Name Type Dims     Name Type Dims     Name Type Dims"
                       "\n         F intg             G real*            X real   \n" + footnote;
    EXPECT_EQ(printed(), want);
    EXPECT_EQ(run.warning_count, 0);
}

// A section with nothing to list prints no heading either. Entry points are listed only when there
// is one besides the module's own name, and that name is a variable here only when the module is a
// function.
TEST_F(ReportTest, ModuleHeaderWithoutEntriesOrProcedures) {
    struct Case {
        TypeCode type;
        std::string header;
    } cases[] = {
        {type_subr, "\n\nModule S: subr\n"},
        {type_prog, "\n\nModule S: prog\n"},
        {type_data, "\n\nModule S: data\n"},
        // An untyped function's name is its implicit type, starred and
        // explained; it is also its result variable.
        {type_undf, "\n\nModule S: func: real*\n\nVariables:\n \n      Name Type Dims     Name Type Dims"
                    "     Name Type Dims     Name Type Dims\n         S real*  \n" + footnote},
    };
    for (const Case &c : cases) {
        fresh();
        settings.symtab = 1;
        report_module(module("S", c.type));
        EXPECT_EQ(printed(), c.header) << type_names[c.type];
    }
}

TEST_F(ReportTest, VariableTableWrapsAfterFourAndShowsDimensions) {
    settings.symtab = 1;
    int16_t m = module("S", type_subr);
    add("L", type_logl);
    add("K", type_intg);
    add("I", type_undf);
    LocalSymbol *arr = add("ARR", type_intg, class_variable, sym::array);
    // The low four bits hold the number of dimensions and the rest the size, here 2 and 12. The
    // table prints only the dimensions.
    arr->info = 2 | (12u << 4);
    add("F", type_real);
    report_module(m);
    EXPECT_EQ(printed(), "\n\nModule S: subr\n"
                         "\nVariables:\n "
                         "\n      Name Type Dims     Name Type Dims     Name Type Dims     Name Type Dims"
                         "\n       ARR intg  2          F real             I intg*            K intg   "
                         "\n         L logl   \n" + footnote);
}

// Each variable carries one combination of flags and lands in at most one list. B, BU, W, C, CY
// and P must appear nowhere.
TEST_F(ReportTest, UsageSectionsSelectByStateAndLeaveOutCommonArgumentsAndParameters) {
    settings.usage = 1;
    int16_t m = module("S", type_subr);
    add("K", type_intg);
    // An untouched argument is still listed as never referenced, with a star that the line below
    // the list explains; B and BU show that arguments stay out of the other three lists.
    add("A", type_real, class_variable, sym::argument);
    add("B", type_real, class_variable, sym::argument | sym::set);
    add("BU", type_real, class_variable, sym::argument | sym::used | sym::used_before_set);
    add("X", type_real, class_variable, sym::set | sym::assigned);
    add("Y", type_real, class_variable, sym::used | sym::used_before_set);
    // Used before set and also set somewhere makes it a maybe; Y is never set, so its use is
    // reported as certain.
    add("Z", type_real, class_variable, sym::used | sym::set | sym::used_before_set);
    add("W", type_real, class_variable, sym::used | sym::set);
    add("C", type_real, class_variable, sym::in_common);
    add("CY", type_real, class_variable, sym::in_common | sym::used | sym::used_before_set);
    add("P", type_intg, class_variable, sym::parameter | sym::include_parameter | sym::set);
    add("Q", type_intg, class_variable, sym::parameter | sym::set);
    report_module(m);
    EXPECT_EQ(printed(), "\nVariables declared but never referenced in module S:\n"
                         "         A*" + std::string(8, ' ') + plain("K") +
                         "\n  * Dummy argument\n"
                         "\nVariables set but never used in module S:\n" +
                         plain("Q") + plain("X") + "\n"
                         "\nVariables used before set in module S:\n"
                         "         Y         \n"
                         "\nVariables may be used before set in module S:\n"
                         "         Z         \n");
    EXPECT_EQ(run.warning_count, 0);
}

TEST_F(ReportTest, UsageListWrapsAndIsSpacedUnderListOrSymtab) {
    settings.usage = 1;
    settings.list = 1;
    int16_t m = module("S", type_subr);
    for (const char *name : {"V5", "V4", "V3", "V2", "V1"}) add(name, type_real);
    report_module(m);
    EXPECT_EQ(printed(), "\n\nVariables declared but never referenced in module S:\n" + plain("V1") + plain("V2") +
                             plain("V3") + plain("V4") + "\n" + plain("V5") + "\n\n");
}

// A function warns about changed arguments and common variables at novice levels 1 and 4 but not
// 5; a subroutine does not warn even at 1.
TEST_F(ReportTest, FunctionModifyingArgumentsOrCommonByNoviceLevel) {
    struct Case {
        TypeCode module_type;
        int16_t novice;
        bool warned;
    } cases[] = {
        {type_real, 1, true}, {type_real, 4, true}, {type_real, 5, false}, {type_subr, 1, false},
    };
    for (const Case &c : cases) {
        fresh();
        settings.usage = 1;
        settings.novice = c.novice;
        int16_t m = module("F", c.module_type);
        // A result variable that is set and never used is not reported.
        local_entry(static_cast<uint16_t>(m))->flags |= sym::set | sym::assigned;
        // Marked used as well, so that the set-but-never-used list stays empty and only the
        // function's message remains; C is kept out of that list by being in COMMON.
        add("A", type_real, class_variable, sym::argument | sym::set | sym::used);
        add("C", type_real, class_variable, sym::in_common | sym::set);
        report_module(m);
        std::string want = c.warned ? "\nFunction F modifies some of its arguments"
                                      "\nFunction F modifies some common variables"
                                    : "";
        EXPECT_EQ(printed(), want) << c.novice;
    }
}

// BLK is given type_undf instead of type_comm, which is why a block shows up here. EXT is declared
// external but never invoked and is left out; FUN is invoked and kept.
TEST_F(ReportTest, UndeclaredTypesLeaveOutIntrinsicsAndUnreferencedExternals) {
    int16_t m = module("S", type_subr);
    add("X", type_undf);
    add("K", type_intg);
    add("SIN", type_undf, class_subprog, sym::intrinsic | sym::invoked_as_function);
    add("EXT", type_undf, class_subprog, sym::external | sym::declared_external);
    add("FUN", type_undf, class_subprog, sym::external | sym::invoked_as_function);
    add("SF", type_undf, class_stmt_fun, sym::external);
    add("BLK", type_undf, class_common);
    report_module(m);
    EXPECT_EQ(printed(), "");
    // IMPLICIT NONE asks for the list as the declare switch does.
    specs.implicit_none_seen = true;
    // Reports the same tables again, so the first report must have left them unchanged. printed()
    // still holds the first output, which was empty.
    report_module(m);
    EXPECT_EQ(printed(), "\nIdentifiers of undeclared type in module S:\n" + plain("BLK") + plain("FUN") +
                             plain("X") + "\n");
}

// LONG$NM breaks both rules and appears in both lists, but warnings count lists, not names: four
// listings make 2. The percent sign in %MAIN is not held against the module's own name.
TEST_F(ReportTest, F77NameListsCountOneWarningEach) {
    settings.f77 = 1;
    int16_t m = module("%MAIN", type_prog);
    add("ALPHA12", type_real);
    add("A_B", type_real);
    add("LONG$NM", type_real);
    add("SHORT", type_real);
    report_module(m);
    EXPECT_EQ(printed(), "\nNames longer than 6 chars in module %MAIN (nonstandard):\n" + plain("ALPHA12") +
                             plain("LONG$NM") + "\n"
                             "\nNames containing nonstandard characters in module %MAIN:\n" + plain("A_B") +
                             plain("LONG$NM") + "\n");
    EXPECT_EQ(run.warning_count, 2);

    fresh();
    settings.f77 = 1;
    add("ABC", type_real);
    report_module(module("%MAIN", type_prog));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(run.warning_count, 0);
}

// Names alike in their first six characters clash; a COMMON block only
// with another block.
TEST_F(ReportTest, NamesNotUniqueInSixCharacters) {
    // ALPHA12 and ALPHA1 both cut to ALPHA1, and the blocks ALPHAB1 and ALPHAB2 to ALPHAB. The
    // block ALPHA1 and the variable ALPHAB3 match only entries of the other kind and are left out.
    settings.sixchar = 1;
    int16_t m = module("S", type_subr);
    LocalSymbol *a12 = add("ALPHA12", type_real);
    add("BETA", type_real);
    LocalSymbol *a1 = add("ALPHA1", type_real);
    add("ALPHA1", type_comm, class_common);
    LocalSymbol *b1 = add("ALPHAB1", type_comm, class_common);
    LocalSymbol *b2 = add("ALPHAB2", type_comm, class_common);
    add("ALPHAB3", type_real);

    // The names found are written into the caller's array, so it is sized for the worst case,
    // every local entry.
    std::vector<LocalSymbol *> list(symbols.local.count);
    ASSERT_EQ(find_non_unique_names(list.data()), 4u);
    // The list comes in table order, ALPHA12 first; the printed report sorts it.
    EXPECT_EQ(list[0], a12);
    EXPECT_EQ(list[1], a1);
    EXPECT_EQ(list[2], b1);
    EXPECT_EQ(list[3], b2);

    report_module(m);
    EXPECT_EQ(printed(), "\nIdentifiers which are not unique in first six chars in module S:\n" + plain("ALPHA1") +
                             plain("ALPHA12") + plain("ALPHAB1") + plain("ALPHAB2") + "\n");
    EXPECT_EQ(run.warning_count, 0);
}

// Only an argument referenced as external without being declared so is suspect. E is declared
// external, P is a subroutine and G is not an argument, so they are left out; B shows that a
// declared type does not clear a name.
TEST_F(ReportTest, PossiblyUndeclaredArraysByNoviceLevel) {
    struct Case {
        int16_t novice;
        int count;
        std::string want;
    } cases[] = {
        {1, 1, "\nWarning in module S: possibly undeclared array:\n" + plain("A") + "\n"},
        {2, 2, "\nWarning in module S: possibly undeclared arrays:\n" + plain("A") + plain("B") + "\n"},
        {3, 2, ""},
    };
    for (const Case &c : cases) {
        fresh();
        settings.novice = c.novice;
        int16_t m = module("S", type_subr);
        add("A", type_undf, class_variable, sym::argument | sym::external);
        if (c.count > 1) add("B", type_real, class_variable, sym::argument | sym::external);
        add("E", type_undf, class_variable, sym::argument | sym::external | sym::declared_external);
        add("P", type_subr, class_variable, sym::argument | sym::external);
        add("G", type_undf, class_subprog, sym::external);
        report_module(m);
        EXPECT_EQ(printed(), c.want) << c.novice;
        // The message counts once however many arrays it names, so A and B together still make 1.
        EXPECT_EQ(run.warning_count, c.want.empty() ? 0 : 1);
    }
}

TEST_F(ReportTest, MixedTypeEquivalenceRings) {
    settings.portability = 1;
    int16_t m = module("S", type_subr);
    LocalSymbol *i = add("I", type_intg);
    LocalSymbol *r = add("R", type_real);
    LocalSymbol *y = add("Y", type_real);
    LocalSymbol *z = add("Z", type_undf);
    LocalSymbol *x = add("X", type_undf);
    LocalSymbol *d = add("D", type_dble);
    LocalSymbol *k = add("K", type_intg);
    equivalence({r, i, k});
    equivalence({y, z});  // an implicit REAL with a REAL: one type
    equivalence({x, d});
    report_module(m);
    EXPECT_EQ(printed(), "\nMixed types equivalenced in module S (not portable):\n"
                         "         I: intg            K: intg            R: real   \n"
                         " and\n"
                         "         D: dble            X: real*  \n" + footnote);
}

TEST_F(ReportTest, OneMixedRingOfDeclaredTypesHasNoFootnote) {
    settings.portability = 1;
    int16_t m = module("S", type_subr);
    LocalSymbol *r = add("R", type_real);
    LocalSymbol *i = add("I", type_intg);
    equivalence({r, i});
    report_module(m);
    EXPECT_EQ(printed(), "\nMixed types equivalenced in module S (not portable):\n"
                         "         I: intg            R: real   \n");
}

// The first problem met in list order decides the message. In C4 the character follows a real
// before the double is reached, so the block is mixed; in C7 the complex follows an integer before
// the character, so it is long after short. C5 and C2 go from long to short and C6 is all
// character, so they stay silent.
TEST_F(ReportTest, CommonPortabilityOneMessagePerBlock) {
    settings.portability = 1;
    uint16_t slot = enter_identifier("S");
    GlobalSymbol *g = install_global(slot, type_subr, class_subprog);
    int16_t m = module("S", type_subr);
    struct Block {
        const char *name;
        std::vector<uint8_t> types;
        uint16_t line;
    } blocks[] = {
        {"C5", {type_dble, type_intg}, 7},
        {"C1", {type_intg, type_dble}, 3},
        {"C2", {type_dble, type_real, type_logl}, 4},
        {"C3", {type_char, type_real}, 5},
        {"C4", {type_real, type_char, type_dble}, 6},
        {"C6", {type_char, type_char}, 8},
        {"C7", {type_intg, type_cplx, type_char}, 9},
    };
    std::vector<std::vector<CommonListElement>> vars(std::size(blocks));
    // Sized in full first, because the symbols keep pointers to these headers and growing the
    // vector would leave them dangling. For the same reason data() is taken only after all of a
    // block's elements are pushed.
    std::vector<CommonListHeader> headers(std::size(blocks));
    for (size_t b = 0; b < std::size(blocks); b++) {
        for (uint8_t t : blocks[b].types) vars[b].push_back(CommonListElement{16, t, 0});
        headers[b] = CommonListHeader{};
        headers[b].var_count = static_cast<uint32_t>(vars[b].size());
        headers[b].vars = vars[b].data();
        headers[b].line = blocks[b].line;
        headers[b].module = g;
        add(blocks[b].name, type_comm, class_common)->common_header = &headers[b];
    }
    add("C0", type_comm, class_common);  // declared here without a transferred list
    report_module(m);
    EXPECT_EQ(printed(), "\nCommon block C1 line 3 module S has long data type"
                         "\n  following short data type (may not be portable)"
                         "\nCommon block C3 line 5 module S has mixed"
                         "\n  character and non-character variables (may not be portable)"
                         "\nCommon block C4 line 6 module S has mixed"
                         "\n  character and non-character variables (may not be portable)"
                         "\nCommon block C7 line 9 module S has long data type"
                         "\n  following short data type (may not be portable)");
    EXPECT_EQ(run.warning_count, 0);
}

TEST_F(ReportTest, LocalDumpSwitchSuppressesTheOthers) {
    settings.local = 1;
    settings.hashtable = 1;
    settings.global = 1;
    // Installed in both tables, so the global and hashtable dumps would have something to print if
    // they ran.
    uint16_t slot = enter_identifier("SUB");
    install_global(slot, type_subr, class_subprog);
    install_local(slot, type_subr, class_subprog, 1);
    dump_tables();
    EXPECT_EQ(printed(), "\n Debugging of local symbol table disabled");
}

TEST_F(ReportTest, HashtableDumpShowsEveryLinkOfASlot) {
    settings.hashtable = 1;
    uint16_t blk = enter_identifier("BLK");
    install_global(blk, type_subr, class_subprog);
    install_global(blk, type_comm, class_common);
    install_local(blk, type_subr, class_subprog, 1);
    uint16_t x = enter_identifier("X");
    install_local(x, type_real, class_variable, 1);
    install_local(x, type_comm, class_common, 1);
    // The expected text has these slot numbers written in, so a change to the hashing fails here
    // first. Rows come by slot, 46 before 700, though BLK was entered first.
    ASSERT_EQ(blk, 700);
    ASSERT_EQ(x, 46);
    dump_tables();
    EXPECT_EQ(printed(), "\n\nContents of hashtable\n"
                         "\n  46 X loc 1 Cloc 2"
                         "\n 700 BLK loc 0 glob 0 Cglob 1");
}

TEST_F(ReportTest, GlobalDumpShowsFlagsAndInterfaceRecords) {
    settings.global = 1;
    GlobalSymbol *sub = install_global(enter_identifier("SUB"), type_subr, class_subprog);
    GlobalSymbol *blk = install_global(enter_identifier("BLK"), type_comm, class_common);
    GlobalSymbol *main = install_global(enter_identifier("MAIN"), type_prog, class_subprog);
    sub->flags = sym::used | sym::declared_external;
    // The set flag shows under s, library_module under lbmd and invoked_as_function under invf;
    // include_parameter has no column and leaves the row unchanged.
    main->flags = sym::set | sym::library_module | sym::include_parameter | sym::invoked_as_function;

    // Dimensions and size are printed only for arguments flagged as arrays: 2 | (12u << 4) gives
    // (2,12), while the 16 of the first argument is not shown.
    ArgListElement def_args[] = {
        {16, type_real, 0, arg::lvalue | arg::set},
        {2 | (12u << 4), type_intg, 0, arg::lvalue | arg::array},
        {0, type_labl, class_label, 0},
    };
    ArgListHeader def{};
    def.type = type_subr;
    def.storage_class = class_subprog;
    def.arg_count = 3;
    def.args = def_args;
    def.module = sub;
    def.file = "a.f";
    def.line = 1;
    def.flags = hdr::definition;
    ArgListElement call_args[] = {
        {1 | (5u << 4), type_real, 0, arg::lvalue | arg::set | arg::assigned | arg::used_before_set | arg::array |
                                          arg::array_element},
        {16, type_real, class_subprog, arg::declared_external},
    };
    // All copies are made before the records are linked, so each copied next is still null and
    // bare ends the chain.
    ArgListHeader call = def;
    call.arg_count = 2;
    call.args = call_args;
    call.module = main;
    call.file = "b.f";
    call.line = 9;
    call.flags = hdr::call;
    ArgListHeader ext = call;
    ext.arg_count = 0;
    ext.args = nullptr;
    ext.line = 7;
    ext.flags = hdr::external_decl;
    ArgListHeader bare = def;
    bare.arg_count = 0;
    bare.args = nullptr;
    // A record without a module prints an empty name and does not stop the dump.
    bare.module = nullptr;
    // The dump follows the chain from sub->arg_lists: ext, call, def, bare. These records are
    // locals that the table only points to, so dump_tables has to run while they are in scope.
    ext.next = &call;
    call.next = &def;
    def.next = &bare;
    sub->arg_lists = &ext;

    CommonListElement vars[] = {{16, type_real, 0}, {1 | (10u << 4), type_intg, 0}, {0, type_char, 0}};
    CommonListHeader full{};
    full.var_count = 3;
    full.vars = vars;
    // Putting an empty record first shows that the walk goes on to the next one: (Empty), then
    // real:0D(1) for 16 and intg:1D(10) for 1 | (10u << 4).
    CommonListHeader empty{};
    empty.next = &full;
    blk->common_lists = &empty;

    dump_tables();
    EXPECT_EQ(printed(), "\n\nContents of global symbol table"
                         "\n i name type u s asg ubs cumd lbmd ary com ent par arg ext int invf dex"
                         "\n   0 SUB 0x19 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1"
                         "\nArg array ref in module MAIN file b.f line 7:"
                         "\n\tdef0 call0 ext1 arg0"
                         "\n(Empty)"
                         "\nArg array ref in module MAIN file b.f line 9:"
                         "\n\tdef0 call1 ext0 arg0"
                         "\n\t1 real: lv1 st1 as1 ub1 ar1 ae1 ex0(1,5), "
                         "\n\t2 real: lv0 st0 as0 ub0 ar0 ae0 ex1, "
                         "\nArg array ref in module SUB file a.f line 1:"
                         "\n\tdef1 call0 ext0 arg0"
                         "\n\t1 real: lv1 st1 as0 ub0 ar0 ae0 ex0, "
                         "\n\t2 intg: lv1 st0 as0 ub0 ar1 ae0 ex0(2,12), "
                         "\n\t3 labl: lv0 st0 as0 ub0 ar0 ae0 ex0, "
                         "\nArg array ref in module  file a.f line 1:"
                         "\n\tdef1 call0 ext0 arg0"
                         "\n(Empty)"
                         "\n   1 BLK 0x2a 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
                         "\n\t(Empty)"
                         "\n\treal:0D(1), intg:1D(10), char, "
                         "\n   2 MAIN 0x1b 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0");
}

}  // namespace
