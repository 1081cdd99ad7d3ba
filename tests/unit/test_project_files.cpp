/*
 * Tests the project file in both directions: the writer turns the global symbol table into text,
 * and the reader turns text back into symbols with argument and common lists. Writer tests build a
 * table by hand and compare the whole text; reader tests feed text through a temporary file and
 * look at the table, or at the exit status when a line is bad. The last test joins both. The
 * tables are global, so each test starts from emptied ones, and the top-level file name, compared
 * by address, decides what is written.
 */
#include <gtest/gtest.h>
#include "context/run_state.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "interface_records.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The current top-level file, and a different string with the same text:
// headers are told apart by the identity of their top-level name.
char prog_f[] = "prog.f";
// These are arrays and not pointers to literals, because a compiler may give equal literals one
// address, and the tests need two addresses with the same text.
char other_prog_f[] = "prog.f";

// Empties the state that outlives a single reading or writing: settings, names, global symbols,
// module tables and the reader's own state. reread() calls it in the middle of a test, so pointers
// into the tables obtained before that call must not be used after it.
void fresh_tables() {
    reset_settings();
    reset_global_string_space();
    reset_global_symbols();
    begin_module_tables();
    reset_project_reader();
}

struct ProjectFileTest : ::testing::Test {
    void SetUp() override {
        fresh_tables();
        // The writer puts out what belongs to this top-level file, matched by pointer; headers
        // built with prog_f belong to it, those with other_prog_f don't.
        run.top_file_name = prog_f;
    }
    void TearDown() override {
        reset_settings();
        // Leaves no pointer to a test's own array behind: one test sets this to a local buffer
        // that is gone by the next test.
        run.top_file_name = nullptr;
    }
};

// Enters a subprogram in the global table. The flags are assigned, not merged, so the symbol has
// exactly those the test gives.
GlobalSymbol *subprogram(const char *name, TypeCode type, uint16_t flags = 0) {
    GlobalSymbol *g = install_global(enter_identifier(name), type, class_subprog);
    g->flags = flags;
    return g;
}

// Blocks are entered with class_common and are found through a different field of the name's entry
// than subprograms, so the same name could stand for both.
GlobalSymbol *common_block(const char *name) {
    return install_global(enter_identifier(name), type_comm, class_common);
}

// One argument as the tests list it. The class comes first here, as in the text of a project file,
// which is not the order of ArgListElement's fields.
struct Arg {
    uint8_t storage_class, type;
    uint32_t dims_size;
    uint16_t flags;
};

// Prepends a header, as the transfer does.
ArgListHeader *add_header(GlobalSymbol *g, uint16_t flags, GlobalSymbol *module, const char *file, const char *top,
                          uint16_t line, uint8_t type, std::initializer_list<Arg> args = {}) {
    std::vector<ArgListElement> elements;
    // The fields are passed by position and must be put into the element's order: dimensions and
    // size, type, class, flags.
    for (const Arg &a : args) elements.push_back(ArgListElement{a.dims_size, a.type, a.storage_class, a.flags});
    return prepend(*g, arg_header(flags, type, module, file, top, line, elements));
}

struct Var {
    uint8_t type;
    uint32_t dims_size;
};

// Prepends a declaration of the block, so the last one added is the first in the list. The
// variables are all given class_variable, which is why the expected texts show class 0 on each
// "var" line.
CommonListHeader *add_common(GlobalSymbol *g, GlobalSymbol *module, const char *file, const char *top, uint16_t line,
                             std::initializer_list<Var> vars, uint16_t flags = 0) {
    std::vector<CommonListElement> elements;
    for (const Var &v : vars) elements.push_back(CommonListElement{v.dims_size, v.type, class_variable});
    return prepend(*g, common_header(module, file, top, line, elements, flags));
}

// Packs a dimension count and a size the way the symbol table does: the count in the low four
// bits, the size above them. An array of 2 dimensions and 12 elements is 12 * 16 + 2 = 194; a
// scalar is dims(0, 1) = 16. The count must stay below 16 or it would spill into the size.
uint32_t dims(uint32_t count, uint32_t size) { return size * 16 + count; }

// Gives the section that the writer produces for the current run.top_file_name.
std::string written() {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    write_project_file(f);
    // Closing the stream fixes buf and size; the text is then copied, because the buffer has to be
    // freed here.
    std::fclose(f);
    std::string text(buf, size);
    std::free(buf);
    return text;
}

// Passes the text through a real file, as the reader takes a FILE. The temporary file is binary,
// so carriage returns and missing final line ends arrive unchanged. On a bad line the reader ends
// the process, so such texts may only be read inside EXPECT_EXIT.
void read_text(const std::string &text) {
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    // Needed between writing and reading the same stream; it also puts the reader at the start of
    // the text.
    std::rewind(f);
    read_project_file(f);
    std::fclose(f);
}

// Looks up a subprogram. find_slot() gives a slot for an unknown name too, so the name field has
// to be tested first. The result is null as well when the name is known only as a common block.
GlobalSymbol *global(const char *name) {
    HashEntry &e = names.slots[find_slot(name)];
    return e.name != nullptr ? e.glob : nullptr;
}
// The same lookup for a common block, which hangs on the entry's other pointer.
GlobalSymbol *global_block(const char *name) {
    HashEntry &e = names.slots[find_slot(name)];
    return e.name != nullptr ? e.Cglob : nullptr;
}
// Collects the list from its head, so index 0 is the header added last.
std::vector<const ArgListHeader *> headers(const GlobalSymbol *g) {
    std::vector<const ArgListHeader *> v;
    for (const ArgListHeader *h = g->arg_lists; h != nullptr; h = h->next) v.push_back(h);
    return v;
}

// The lines a main program with no arguments contributes; used by several texts.
const char main_entry[] =
    " entry MAIN class 1 type 11 flags 1 0 0 0 0 0 0 0\n"
    " defn\n"
    " module MAIN file prog.f line 1 class 1 type 11 flags 1 0 0 0\n"
    " args 0\n"
    " end\n";

GlobalSymbol *main_program() {
    GlobalSymbol *m = subprogram("MAIN", type_prog, sym::used);
    // A definition names the defined subprogram itself as its module; a call names the caller.
    add_header(m, hdr::definition, m, prog_f, prog_f, 1, type_prog);
    return m;
}

// ---- Writer ----

TEST_F(ProjectFileTest, MainProgramOnly) {
    main_program();
    // All three parts are written even when they are empty, each with its count and closed by an
    // empty line. The reader relies on this shape.
    EXPECT_EQ(written(), std::string("file prog.f\n"
                                     " entries 1\n") +
                             main_entry +
                             "\n"
                             " externals 0\n"
                             "\n"
                             " comblocks 0\n"
                             "\n");
}

// A call adds nothing to the file when the called subprogram is defined there: of SUB's three
// headers only the definition is put out, and SUB is no external.
TEST_F(ProjectFileTest, SubprogramDefinedAndCalledInOneFileIsWrittenWithItsDefinitionOnly) {
    GlobalSymbol *m = main_program();
    GlobalSymbol *sub = subprogram("SUB", type_subr, sym::used | sym::set | sym::library_module);
    GlobalSymbol *old = subprogram("OLD", type_subr, sym::used);
    // OLD has a header from old.f only, so it is neither an entry nor an external of prog.f, and
    // the count stays at 2.
    add_header(old, hdr::definition, old, "old.f", "old.f", 1, type_subr);
    // The text of this top-level name equals that of the current file but its address doesn't, so
    // the header counts as another file's.
    add_header(sub, hdr::call, m, "prog.f", other_prog_f, 9, type_subr);
    add_header(sub, hdr::call, m, prog_f, prog_f, 3, type_subr, {{0, type_real, dims(0, 1), arg::set}});
    add_header(sub, hdr::definition, sub, prog_f, prog_f, 10, type_subr,
               {{0, type_real, dims(0, 1), arg::lvalue | arg::set | arg::assigned},
                {0, type_intg, dims(2, 12), arg::lvalue | arg::used_before_set | arg::array}});
    // The eight symbol flags are single digits in a fixed order; for SUB, used, set and
    // library_module fill the first, second and fifth. Arguments have an order of their own: the
    // second one has lvalue, used_before_set and array at places 1, 4 and 5.
    EXPECT_EQ(written(), std::string("file prog.f\n"
                                     " entries 2\n") +
                             main_entry +
                             " entry SUB class 1 type 9 flags 1 1 0 0 1 0 0 0\n"
                             " defn\n"
                             " module SUB file prog.f line 10 class 1 type 9 flags 1 0 0 0\n"
                             " args 2\n"
                             " arg 1 class 0 type 2 dims 0 size 1 flags 1 1 1 0 0 0 0 0\n"
                             " arg 2 class 0 type 1 dims 2 size 12 flags 1 0 0 1 1 0 0 0\n"
                             " end\n"
                             "\n"
                             " externals 0\n"
                             "\n"
                             " comblocks 0\n"
                             "\n");
}

// Covers subprograms that the file uses but doesn't define. Their headers are put out newest
// first, so the lines of EXT run 7, 6, 5, 2, and the one from the other top-level file is left
// out. An "args" line follows only the headers that are calls; a declaration or a passing has
// none.
TEST_F(ProjectFileTest, ExternalsWithCallsDeclarationsAndPassings) {
    GlobalSymbol *m = main_program();
    GlobalSymbol *ext = subprogram("EXT", type_subr, sym::used | sym::declared_external);
    GlobalSymbol *fn = subprogram("FN", type_real, sym::declared_external);
    GlobalSymbol *only = subprogram("ONLY", type_subr, sym::declared_external);
    // The oldest header comes from another top-level file of the same name.
    add_header(ext, hdr::call, m, "other.f", other_prog_f, 99, type_subr, {{0, type_intg, 0, arg::set}});
    add_header(ext, hdr::external_decl, m, prog_f, prog_f, 2, type_subr);
    add_header(ext, hdr::call, m, prog_f, prog_f, 5, type_subr,
               {{0, type_intg, 0, arg::set},
                {0, type_real, dims(1, 10), arg::lvalue | arg::set | arg::array | arg::array_element}});
    // The size is written as 0 for a subprogram, a label and an argument of type genr, even though
    // 1 is stored for each of them; the Hollerith constant keeps its 1. The include file is named
    // as the header's file, while the top-level name still makes it part of this section.
    add_header(ext, hdr::call, m, "defs.inc", prog_f, 6, type_subr,
               {{class_subprog, type_real, dims(0, 1), arg::set | arg::declared_external},
                {class_label, type_labl, dims(0, 1), arg::set},
                {0, type_holl, dims(0, 1), arg::set},
                {0, type_genr, dims(0, 1), 0}});
    add_header(ext, hdr::passed_as_arg, m, prog_f, prog_f, 7, type_subr);
    add_header(fn, hdr::external_decl, m, prog_f, prog_f, 2, type_real);
    add_header(fn, hdr::passed_as_arg, m, prog_f, prog_f, 6, type_real);
    // A declaration alone is not enough to be written: ONLY is left out and the count is 2. FN is
    // declared as well but also passed as an argument, and that brings it in together with its
    // declaration.
    add_header(only, hdr::external_decl, m, prog_f, prog_f, 2, type_subr);
    EXPECT_EQ(written(), std::string("file prog.f\n"
                                     " entries 1\n") +
                             main_entry +
                             "\n"
                             " externals 2\n"
                             " external EXT class 1 type 9 flags 1 0 0 1 0 0 0 0\n"
                             " call\n"
                             " module MAIN file prog.f line 7 class 1 type 9 flags 0 0 0 1\n"
                             " call\n"
                             " module MAIN file defs.inc line 6 class 1 type 9 flags 0 1 0 0\n"
                             " args 4\n"
                             " arg 1 class 1 type 2 dims 0 size 0 flags 0 1 0 0 0 0 1 0\n"
                             " arg 2 class 4 type 13 dims 0 size 0 flags 0 1 0 0 0 0 0 0\n"
                             " arg 3 class 0 type 7 dims 0 size 1 flags 0 1 0 0 0 0 0 0\n"
                             " arg 4 class 0 type 8 dims 0 size 0 flags 0 0 0 0 0 0 0 0\n"
                             " call\n"
                             " module MAIN file prog.f line 5 class 1 type 9 flags 0 1 0 0\n"
                             " args 2\n"
                             " arg 1 class 0 type 1 dims 0 size 0 flags 0 1 0 0 0 0 0 0\n"
                             " arg 2 class 0 type 2 dims 1 size 10 flags 1 1 0 0 1 1 0 0\n"
                             " call\n"
                             " module MAIN file prog.f line 2 class 1 type 9 flags 0 0 1 0\n"
                             " end\n"
                             " external FN class 1 type 2 flags 0 0 0 1 0 0 0 0\n"
                             " call\n"
                             " module MAIN file prog.f line 6 class 1 type 2 flags 0 0 0 1\n"
                             " call\n"
                             " module MAIN file prog.f line 2 class 1 type 2 flags 0 0 1 0\n"
                             " end\n"
                             "\n"
                             " comblocks 0\n"
                             "\n");
}

TEST_F(ProjectFileTest, CommonBlockIsWrittenOnceWithTheLastDeclarationOfTheFile) {
    GlobalSymbol *m = main_program();
    GlobalSymbol *blk = common_block("BLK");
    GlobalSymbol *sub = subprogram("SUB", type_subr);
    GlobalSymbol *oldblk = common_block("OLDBLK");
    GlobalSymbol *inc = common_block("INC");
    add_header(sub, hdr::definition, sub, prog_f, prog_f, 10, type_subr);
    add_common(blk, m, prog_f, prog_f, 3, {{type_real, dims(0, 1)}});
    add_common(blk, sub, prog_f, prog_f, 12,
               {{type_real, dims(0, 1)}, {type_intg, dims(1, 5)}, {type_dble, dims(2, 6)}});
    add_common(oldblk, m, "prog.f", other_prog_f, 4, {{type_real, dims(0, 1)}});
    // The block's flags are written as one number, here 5, and not as a row of digits like those
    // of a subprogram header.
    add_common(inc, sub, "blk.inc", prog_f, 2, {{type_char, dims(0, 1)}}, 5);
    EXPECT_EQ(written(), std::string("file prog.f\n"
                                     " entries 2\n") +
                             main_entry +
                             " entry SUB class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
                             " defn\n"
                             " module SUB file prog.f line 10 class 1 type 9 flags 1 0 0 0\n"
                             " args 0\n"
                             " end\n"
                             "\n"
                             " externals 0\n"
                             "\n"
                             " comblocks 2\n"
                             " block BLK class 2 type 10\n"
                             " module SUB file prog.f line 12 flags 0\n"
                             " vars 3\n"
                             " var 1 class 0 type 2 dims 0 size 1\n"
                             " var 2 class 0 type 1 dims 1 size 5\n"
                             " var 3 class 0 type 3 dims 2 size 6\n"
                             " block INC class 2 type 10\n"
                             " module SUB file blk.inc line 2 flags 5\n"
                             " vars 1\n"
                             " var 1 class 0 type 6 dims 0 size 1\n"
                             "\n");
}

// The text holds signed sixteen-bit numbers, for line numbers as well as sizes. 40000 becomes
// 40000 - 65536 = -25536, 65535 becomes -1, and 70000 loses its upper part and becomes 70000 -
// 65536 = 4464. 32767 is the largest value that keeps its form.
TEST_F(ProjectFileTest, NumbersAreWrittenAsTheirLowSixteenBitsSigned) {
    char big_f[] = "big.f";
    // The section is chosen by this pointer, so it must be the same array that the headers below
    // are given.
    run.top_file_name = big_f;
    GlobalSymbol *sub = subprogram("SUB", type_subr);
    GlobalSymbol *big = common_block("BIG");
    uint16_t ar = arg::lvalue | arg::array;
    add_header(sub, hdr::definition, sub, big_f, big_f, 40000, type_subr,
               {{0, type_real, dims(1, 40000), ar},
                {0, type_real, dims(2, 70000), ar},
                {0, type_real, dims(1, 65535), ar},
                {0, type_real, dims(1, 32767), ar}});
    add_common(big, sub, big_f, big_f, 3, {{type_real, dims(1, 40000)}});
    EXPECT_EQ(written(), std::string("file big.f\n"
                                 " entries 1\n"
                                 " entry SUB class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
                                 " defn\n"
                                 " module SUB file big.f line -25536 class 1 type 9 flags 1 0 0 0\n"
                                 " args 4\n"
                                 " arg 1 class 0 type 2 dims 1 size -25536 flags 1 0 0 0 1 0 0 0\n"
                                 " arg 2 class 0 type 2 dims 2 size 4464 flags 1 0 0 0 1 0 0 0\n"
                                 " arg 3 class 0 type 2 dims 1 size -1 flags 1 0 0 0 1 0 0 0\n"
                                 " arg 4 class 0 type 2 dims 1 size 32767 flags 1 0 0 0 1 0 0 0\n"
                                 " end\n"
                                 "\n"
                                 " externals 0\n"
                                 "\n"
                                 " comblocks 1\n"
                                 " block BIG class 2 type 10\n"
                                 " module SUB file big.f line 3 flags 0\n"
                                 " vars 1\n"
                                 " var 1 class 0 type 2 dims 1 size -25536\n"
                                 "\n"));
}

// ---- Reader ----

// Two sections joined with a blank line (with trailing blanks) between them,
// and a trailing empty line.
const char two_sections[] =
    "file a.f\n"
    " entries 1\n"
    " entry MAIN class 1 type 11 flags 1 0 0 0 0 0 0 0\n"
    " defn\n"
    " module MAIN file a.f line 1 class 1 type 11 flags 1 0 0 0\n"
    " args 0\n"
    " end\n"
    "\n"
    " externals 1\n"
    " external SUB class 1 type 9 flags 1 0 0 0 0 0 0 0\n"
    " call\n"
    " module MAIN file a.f line 4 class 1 type 9 flags 0 1 0 0\n"
    " args 1\n"
    " arg 1 class 0 type 1 dims 0 size 0 flags 0 1 0 0 0 0 0 0\n"
    " call\n"
    " module MAIN file inc.h line 2 class 1 type 9 flags 0 1 0 0\n"
    " args 2\n"
    " arg 1 class 0 type 2 dims 1 size -25536 flags 1 1 1 0 1 0 0 0\n"
    " arg 2 class 0 type 4 dims 0 size 1 flags 1 0 0 1 0 0 0 1\n"
    " call\n"
    " module MAIN file inc.h line 5 class 1 type 9 flags 0 0 0 1\n"
    " end\n"
    "\n"
    " comblocks 1\n"
    " block ZONE class 2 type 10\n"
    " module MAIN file a.f line 3 flags 7\n"
    " vars 2\n"
    " var 1 class 0 type 2 dims 0 size 1\n"
    " var 2 class 0 type 3 dims 2 size 12\n"
    "\n"
    "   \n"
    "file b.f\n"
    " entries 1\n"
    " entry SUB class 1 type 2 flags 0 1 1 0 1 0 0 0\n"
    " defn\n"
    " module SUB file b.f line 1 class 1 type 9 flags 1 0 0 0\n"
    " args 1\n"
    " arg 1 class 0 type 1 dims 0 size 1 flags 1 1 1 0 0 0 0 0\n"
    " end\n"
    "\n"
    " externals 0\n"
    "\n"
    " comblocks 1\n"
    " block ZONE class 2 type 10\n"
    " module SUB file inc.h line 8 flags 0\n"
    " vars 0\n"
    "\n"
    "\n";

// Follows two sections into one table. SUB is an external of the first and an entry of the second,
// and must end as one symbol with the headers of both; ZONE is declared in both and collects two
// declarations. The blank lines between and after the sections must not disturb the reading.
TEST_F(ProjectFileTest, ReadsJoinedSectionsIntoTheGlobalTable) {
    read_text(two_sections);
    ASSERT_EQ(symbols.global.count, 3u);
    GlobalSymbol *m = global("MAIN"), *sub = global("SUB"), *zone = global_block("ZONE");
    ASSERT_TRUE(m && sub && zone);
    // Symbols are numbered in the order of their first appearance: MAIN as an entry, SUB as an
    // external, ZONE as a block. The second section adds none.
    EXPECT_EQ(m->index, 0u);
    EXPECT_EQ(sub->index, 1u);
    EXPECT_EQ(zone->index, 2u);
    // The name is known, but only as a block, so its subprogram pointer stays null.
    EXPECT_EQ(global("ZONE"), nullptr);
    EXPECT_EQ(m->type, type_prog);
    EXPECT_EQ(m->flags, sym::used);
    // Created by the external record; the second section's type does not
    // replace it, and the library flag in the file is not taken.
    EXPECT_EQ(sub->type, type_subr);
    // Flags from both records are merged: used comes from the external, set and
    // invoked_as_function from the entry.
    EXPECT_EQ(sub->flags, sym::used | sym::set | sym::invoked_as_function);
    EXPECT_EQ(zone->type, type_comm);
    EXPECT_EQ(zone->storage_class, class_common);

    auto hs = headers(sub);
    ASSERT_EQ(hs.size(), 4u);
    // Newest first: the second section's definition, then the first
    // section's headers in the reverse of their order in the file.
    const ArgListHeader *defn = hs[0], *passed = hs[1], *inc_call = hs[2], *call = hs[3];
    EXPECT_EQ(defn->flags, hdr::definition);
    EXPECT_EQ(defn->module, sub);
    EXPECT_STREQ(defn->top_file, "b.f");
    // When a header's file has the same text as the section name, both fields point to one string,
    // so code may compare them by address.
    EXPECT_EQ(defn->file, defn->top_file);
    ASSERT_EQ(defn->arg_count, 1u);
    // dims 0 and size 1 are packed into 0 + 1 * 16.
    EXPECT_EQ(defn->args[0].dims_size, 16u);
    EXPECT_EQ(defn->args[0].flags, arg::lvalue | arg::set | arg::assigned);

    EXPECT_EQ(passed->flags, hdr::passed_as_arg);
    EXPECT_EQ(passed->arg_count, 0u);
    // A header without an "args" line has no array at all, so its count must be looked at before
    // its elements.
    EXPECT_EQ(passed->args, nullptr);
    EXPECT_EQ(passed->line, 5);
    EXPECT_STREQ(passed->file, "inc.h");

    EXPECT_EQ(inc_call->flags, hdr::call);
    EXPECT_EQ(inc_call->line, 2);
    EXPECT_EQ(inc_call->module, m);
    EXPECT_EQ(inc_call->type, type_subr);
    EXPECT_EQ(inc_call->storage_class, class_subprog);
    ASSERT_EQ(inc_call->arg_count, 2u);
    // The size stands in the text as -25536 and is taken as unsigned: -25536 + 65536 = 40000. A
    // size above 32767 therefore survives writing and reading as long as it fits in sixteen bits.
    EXPECT_EQ(inc_call->args[0].dims_size, 40000u * 16 + 1);
    EXPECT_EQ(inc_call->args[0].type, type_real);
    EXPECT_EQ(inc_call->args[0].flags, arg::lvalue | arg::set | arg::assigned | arg::array);
    EXPECT_EQ(inc_call->args[1].type, type_cplx);
    EXPECT_EQ(inc_call->args[1].flags, arg::lvalue | arg::used_before_set);  // the eighth flag is not taken

    EXPECT_EQ(call->line, 4);
    ASSERT_EQ(call->arg_count, 1u);
    EXPECT_EQ(call->args[0].dims_size, 0u);
    EXPECT_EQ(call->args[0].flags, arg::set);

    // One copy per section name, shared as top_file and as file; one copy of
    // a repeated other file name, shared across sections.
    EXPECT_STREQ(call->top_file, "a.f");
    EXPECT_EQ(call->file, call->top_file);
    EXPECT_EQ(inc_call->top_file, call->top_file);
    EXPECT_EQ(passed->top_file, call->top_file);
    EXPECT_NE(defn->top_file, call->top_file);
    // Equal addresses and not just equal texts: both headers name inc.h and share its one copy.
    EXPECT_EQ(passed->file, inc_call->file);
    EXPECT_NE(inc_call->file, inc_call->top_file);

    const CommonListHeader *z2 = zone->common_lists;
    ASSERT_NE(z2, nullptr);
    // The list is newest first, so the declaration of the second section leads and that of the
    // first one follows.
    const CommonListHeader *z1 = z2->next;
    ASSERT_NE(z1, nullptr);
    EXPECT_EQ(z1->next, nullptr);
    EXPECT_EQ(z2->var_count, 0u);
    // "vars 0" gives a null array, the same as for a header without arguments.
    EXPECT_EQ(z2->vars, nullptr);
    EXPECT_EQ(z2->module, sub);
    EXPECT_EQ(z2->line, 8);
    // The first section read inc.h already; the second one reuses that copy.
    EXPECT_EQ(z2->file, inc_call->file);
    EXPECT_EQ(z2->top_file, defn->top_file);
    EXPECT_EQ(z1->module, m);
    EXPECT_EQ(z1->flags, 7);
    EXPECT_EQ(z1->line, 3);
    EXPECT_EQ(z1->file, call->top_file);
    ASSERT_EQ(z1->var_count, 2u);
    EXPECT_EQ(z1->vars[0].dims_size, 16u);
    EXPECT_EQ(z1->vars[0].type, type_real);
    EXPECT_EQ(z1->vars[1].dims_size, 12u * 16 + 2);
    EXPECT_EQ(z1->vars[1].type, type_dble);

    // The names read are gone from the local name space.
    EXPECT_EQ(names.local_string_top, 0u);
}

TEST_F(ProjectFileTest, LineEndsWithCarriageReturnsReadLikePlainOnes) {
    std::string crlf;
    for (char c : std::string(two_sections)) {
        // Puts a carriage return before each line end, including those of the empty lines that
        // close the parts.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    read_text(crlf);
    ASSERT_EQ(symbols.global.count, 3u);
    EXPECT_EQ(headers(global("SUB")).size(), 4u);
    // A section name is the last word on its line, so a carriage return taken for text would show
    // up at the end of this string.
    EXPECT_STREQ(global("SUB")->arg_lists->top_file, "b.f");
    EXPECT_STREQ(global("SUB")->arg_lists->next->file, "inc.h");
}

const char one_section[] =
    "file p.f\n"
    " entries 1\n"
    " entry P class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
    " defn\n"
    " module P file p.f line 1 class 1 type 9 flags 1 0 0 0\n"
    " args 0\n"
    " end\n"
    "\n"
    " externals 1\n"
    " external Q class 1 type 9 flags 1 0 0 0 0 0 0 0\n"
    " call\n"
    " module P file p.f line 2 class 1 type 9 flags 0 1 0 0\n"
    " args 0\n"
    " end\n"
    "\n"
    " comblocks 0\n"
    "\n";

// Reading doesn't look for duplicates: the symbols are found again, so there are still two, but
// each gets a second header. The section name is copied anew for each reading, which keeps the two
// sets of headers apart wherever top-level names are compared by address.
TEST_F(ProjectFileTest, TheSameFileReadTwiceLoadsItsHeadersTwice) {
    read_text(one_section);
    read_text(one_section);
    ASSERT_EQ(symbols.global.count, 2u);
    auto p = headers(global("P")), q = headers(global("Q"));
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(p[0]->flags, hdr::definition);
    EXPECT_EQ(p[1]->flags, hdr::definition);
    EXPECT_STREQ(p[0]->top_file, "p.f");
    EXPECT_NE(p[0]->top_file, p[1]->top_file);  // each reading has its own section name
    // Within one reading the entry and the external share the section name.
    EXPECT_EQ(q[0]->top_file, p[0]->top_file);
}

TEST_F(ProjectFileTest, LibraryModulesAreMarkedByTheSwitchAtReadingTime) {
    const char text[] =
        "file lib.f\n"
        " entries 1\n"
        " entry L class 1 type 9 flags 0 0 0 0 1 0 0 0\n"
        " end\n"
        "\n"
        " externals 1\n"
        " external X class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
        " end\n"
        "\n"
        " comblocks 0\n"
        "\n";
    read_text(text);
    // The file says 1 at the place of the library flag, yet the symbol doesn't get it: the flag
    // depends on the setting while reading and not on the text.
    EXPECT_EQ(global("L")->flags & sym::library_module, 0);
    settings.library = 1;
    // Two sections in one text, the second with its entry renamed from L to M. L is already in the
    // table from the first reading and M is new, so both an existing and a fresh symbol are
    // checked for the mark.
    read_text(std::string(text) + std::string(text).replace(std::string(text).find(" L "), 3, " M "));
    EXPECT_NE(global("L")->flags & sym::library_module, 0);
    EXPECT_NE(global("M")->flags & sym::library_module, 0);
    EXPECT_EQ(global("X")->flags & sym::library_module, 0);  // only entries are library modules
    // An entry may end without any "defn" record; the symbol then exists without headers.
    EXPECT_EQ(global("L")->arg_lists, nullptr);
}

TEST_F(ProjectFileTest, CommonDeclarationOfAnUnknownModuleIsEnteredWithAWarning) {
    ::testing::internal::CaptureStderr();
    read_text("file c.f\n"
              " entries 0\n"
              "\n"
              " externals 0\n"
              "\n"
              " comblocks 1\n"
              " block B class 2 type 10\n"
              " module GHOST file c.f line 4 flags 0\n"
              " vars 1\n"
              " var 1 class 0 type 1 dims 0 size 1\n"
              "\n");
    // The unknown module is reported on the error stream but doesn't stop the reading, unlike a
    // malformed line.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nWarning-- something's bogus in project file\n");
    GlobalSymbol *ghost = global("GHOST");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->storage_class, class_subprog);
    // The block record says nothing about the module's type, so the symbol is entered as a
    // subprogram of undefined type.
    EXPECT_EQ(ghost->type, type_undf);
    EXPECT_EQ(ghost->arg_lists, nullptr);
    // The block is entered before the module.
    EXPECT_EQ(global_block("B")->index, 0u);
    EXPECT_EQ(ghost->index, 1u);
    // The declaration still gets a valid module pointer, so code that follows it needs no null
    // test for this case.
    EXPECT_EQ(global_block("B")->common_lists->module, ghost);
}

TEST_F(ProjectFileTest, HeaderFlagsCountByTheirLowestBit) {
    read_text("file f.f\n"
              " entries 0\n"
              "\n"
              " externals 1\n"
              " external E class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
              " call\n"
              " module E file f.f line 1 class 1 type 9 flags 0 2 0 0\n"
              " call\n"
              " module E file f.f line 2 class 1 type 9 flags 0 3 4 5\n"
              " args 1\n"
              " arg 1 class 0 type 1 dims 0 size 1 flags 3 2 5 -1 0 0 0 0\n"
              " end\n"
              "\n"
              " comblocks 0\n"
              "\n");
    auto hs = headers(global("E"));
    ASSERT_EQ(hs.size(), 2u);
    // The numbers 0 3 4 5 stand for definition, call, declaration and passing. 3 and 5 are odd and
    // set their flags, 4 is even and doesn't.
    EXPECT_EQ(hs[0]->flags, hdr::call | hdr::passed_as_arg);
    EXPECT_EQ(hs[0]->arg_count, 1u);
    // From 3 2 5 -1 the first, third and fourth count, since -1 is odd too; the 2 leaves arg::set
    // off.
    EXPECT_EQ(hs[0]->args[0].flags, arg::lvalue | arg::assigned | arg::used_before_set);
    // Whether an "args" line is expected follows from the flags as taken. With 0 2 0 0 the header
    // is no call, so the next line must be another record or the end.
    EXPECT_EQ(hs[1]->flags, 0);  // an even number is no flag, and no count line follows
    EXPECT_EQ(hs[1]->arg_count, 0u);
}

// Reads the outermost values that are still accepted: 65535 and -32768 for sixteen-bit numbers, 15
// for the dimension count, which has only four bits, and 4 for the class. A plus sign before a
// number is allowed, as "+2" shows. The error cases further down go one step past several of these
// limits.
TEST_F(ProjectFileTest, EdgesOfTheNumberRangeAreRead) {
    read_text("file f.f\n"
              " entries 1\n"
              " entry E class 4 type 13 flags 0 0 0 0 0 0 0 0\n"
              " defn\n"
              " module E file f.f line 65535 class 4 type 13 flags 1 0 0 0\n"
              " args 2\n"
              " arg 1 class 0 type 0 dims 15 size 65535 flags 0 0 0 0 0 0 0 0\n"
              " arg +2 class 0 type 2 dims 0 size -32768 flags 0 0 0 0 0 0 0 0\n"
              " end\n"
              "\n"
              " externals 0\n"
              "\n"
              " comblocks 0\n"
              "\n");
    const ArgListHeader *h = global("E")->arg_lists;
    EXPECT_EQ(global("E")->type, type_labl);
    EXPECT_EQ(h->line, 65535);
    EXPECT_EQ(h->storage_class, class_label);
    EXPECT_EQ(h->type, type_labl);
    // The largest packed value: 65535 * 16 + 15 = 1048575, with all twenty bits set.
    EXPECT_EQ(h->args[0].dims_size, 65535u * 16 + 15);
    // -32768 is taken as -32768 + 65536 = 32768, the only size with this spelling.
    EXPECT_EQ(h->args[1].dims_size, 32768u * 16);
}

TEST_F(ProjectFileTest, EmptyAndBlankFilesLoadNothing) {
    // A file without any section is valid, whether it is empty or has only line ends, blanks, tabs
    // and carriage returns, and also when the last line has no end.
    for (const char *text : {"", "\n", " \n\n\t\r\n  "}) {
        read_text(text);
        EXPECT_EQ(symbols.global.count, 0u) << text;
    }
}

// Names of 100000 characters check that neither a section name nor a header's file name is cut,
// and that the sharing of equal names compares them in full.
TEST_F(ProjectFileTest, LongNamesAreReadWhole) {
    std::string section(100000, 's'), file(100000, 'f');
    read_text("file " + section + "\n"
              " entries 0\n"
              "\n"
              " externals 1\n"
              " external E class 1 type 9 flags 0 0 0 0 0 0 0 0\n"
              " call\n"
              " module E file " + file + " line 1 class 1 type 9 flags 0 0 1 0\n"
              " call\n"
              " module E file " + section + " line 2 class 1 type 9 flags 0 0 1 0\n"
              " end\n"
              "\n"
              " comblocks 0\n"
              "\n");
    auto hs = headers(global("E"));
    ASSERT_EQ(hs.size(), 2u);
    EXPECT_EQ(hs[0]->file, hs[0]->top_file);
    EXPECT_EQ(std::string(hs[0]->top_file), section);
    EXPECT_EQ(std::string(hs[1]->file), file);
}

// A valid file whose lines the error cases below change one at a time.
const std::vector<std::string> valid_lines = {
    "file t.f",                                                          // 1
    " entries 1",                                                        // 2
    " entry SUB class 1 type 9 flags 0 0 0 0 0 0 0 0",                   // 3
    " defn",                                                             // 4
    " module SUB file t.f line 1 class 1 type 9 flags 1 0 0 0",          // 5
    " args 2",                                                           // 6
    " arg 1 class 0 type 2 dims 0 size 1 flags 1 0 0 0 0 0 0 0",         // 7
    " arg 2 class 0 type 2 dims 0 size 1 flags 1 0 0 0 0 0 0 0",         // 8
    " end",                                                              // 9
    "",                                                                  // 10
    " externals 0",                                                      // 11
    "",                                                                  // 12
    " comblocks 1",                                                      // 13
    " block B class 2 type 10",                                          // 14
    " module SUB file t.f line 2 flags 0",                               // 15
    " vars 1",                                                           // 16
    " var 1 class 0 type 1 dims 0 size 1",                               // 17
    "",                                                                  // 18
};

std::string valid_with(size_t line, const std::string &replacement) {
    std::string text;
    for (size_t i = 0; i < valid_lines.size(); i++) text += (i + 1 == line ? replacement : valid_lines[i]) + "\n";
    return text;
}

// Shows that the unchanged text is accepted; without this, an error case could fail for a reason
// that has nothing to do with its own line.
TEST_F(ProjectFileTest, TheBaseOfTheErrorCasesIsValid) {
    read_text(valid_with(0, ""));
    EXPECT_EQ(headers(global("SUB")).size(), 1u);
    EXPECT_EQ(global_block("B")->common_lists->var_count, 1u);
}

TEST_F(ProjectFileTest, ReadingErrorsEndTheRunWithTheLineNumber) {
    std::string valid = valid_with(0, "");
    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {valid.substr(0, valid.find("ty", valid.find("entry"))), 3},   // cut inside a record
        {valid.substr(0, valid.size() - 1), 18},                       // no final empty line
        {valid + "fil", 19},                                           // cut inside the word "file"
        {"fi", 1},
        {"file t.f", 1},
        {"file\n entries 0\n", 1},
        {"file t.f\n entries 32767\n", 3},                             // a count with nothing behind it
        {"file t.f\n entry 0\n", 2},
        {valid_with(2, " entries x"), 2},
        {valid_with(2, " entries 32768"), 2},
        {valid_with(2, " entries -1"), 2},
        {valid_with(3, " entry SUB class 1 type 9 flags 0 0 0 0 0 0 0"), 3},   // seven flags
        {valid_with(3, " entry SUB class 1 type 9 flags 0 0 0 0 0 0 0 -"), 3},
        {valid_with(3, " external SUB class 1 type 9 flags 0 0 0 0 0 0 0 0"), 3},
        {valid_with(3, " entry SUB class 5 type 9 flags 0 0 0 0 0 0 0 0"), 3},
        {valid_with(3, " entry SUB class 1 type 15 flags 0 0 0 0 0 0 0 0"), 3},   // dcpx, 14, is the last type
        {valid_with(4, " call"), 4},                                   // wrong kind word in the entries part
        {valid_with(4, " defnx"), 4},
        {valid_with(5, " module SUB file t.f line 65536 class 1 type 9 flags 1 0 0 0"), 5},
        {valid_with(5, " module SUB file t.f line -32769 class 1 type 9 flags 1 0 0 0"), 5},
        {valid_with(5, " module SUB file t.f line 99999999999999999999 class 1 type 9 flags 1 0 0 0"), 5},
        {valid_with(5, " module SUB file t.f line 1 class 1 type 9 flags 1 0 0"), 5},
        {valid_with(5, " module SUB file t.f line 1 class -1 type 9 flags 1 0 0 0"), 5},
        {valid_with(6, " args 32768"), 6},
        {valid_with(6, " args 32767"), 9},                             // the third argument is not there
        {valid_with(7, " arg 2 class 0 type 2 dims 0 size 1 flags 1 0 0 0 0 0 0 0"), 7},
        {valid_with(7, " arg 1 class 0 type 2 dims 16 size 1 flags 1 0 0 0 0 0 0 0"), 7},
        {valid_with(7, " arg 1 class 0 type 2 dims 0 size 65536 flags 1 0 0 0 0 0 0 0"), 7},
        {valid_with(9, " ended"), 9},
        {valid_with(14, " block B class 1 type 10"), 14},              // a block in a subprogram's place
        {valid_with(14, " block B class 2 type 9"), 14},
        {valid_with(15, " module SUB file t.f line 2"), 16},           // found on the next line
        {valid_with(16, " vars 2"), 19},                               // the second variable is missing
        {valid_with(17, " var 0 class 0 type 1 dims 0 size 1"), 17},
        {valid_with(17, " var 1 class 0 type 16 dims 0 size 1"), 17},
    };
    for (const Case &c : cases) {
        std::string message = "Oops-- error reading project file at line " + std::to_string(c.line) + "\n";
        // The reader calls for the end of the whole process, so each text is read in a child
        // process. Its exit code must be 1, and the tables of the test itself are not touched.
        EXPECT_EXIT(read_text(c.text), ::testing::ExitedWithCode(1), message) << c.text;
    }
}

// Sorted lines: the same records whatever the order of headers.
std::vector<std::string> sorted_lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Takes only lines that are closed by a line end; text after the last one would be dropped,
    // and the writer leaves none.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Sorting keeps repeated lines, so a record that is lost or written twice still makes two
    // lists differ.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads a project file into fresh tables and writes it again, as the file
// section it was.
std::string reread(const std::string &text) {
    // Without this the headers would be added to those that produced the text, and the result
    // would mix both.
    fresh_tables();
    read_text(text);
    const GlobalSymbol &first = symbols.global[0];
    // The writer picks headers by the address of the top-level name, and the reader has made its
    // own copy of it, so that copy must be used; an equal string would select nothing. The first
    // symbol therefore needs at least one header, which holds here because MAIN is the first entry
    // and has its definition.
    run.top_file_name = first.arg_lists->top_file;
    return written();
}

// Compares texts and not tables, so values that the format shortens don't matter: the size 70000
// is already 4464 in the first text and stays so. The symbols mix externals, two definitions of
// SUB, a header from an include file and two blocks, to send each kind of record through both
// directions.
TEST_F(ProjectFileTest, WrittenFilesReadBackToTheSameTable) {
    GlobalSymbol *m = main_program();
    GlobalSymbol *ext = subprogram("EXT", type_intg, sym::used | sym::invoked_as_function);
    GlobalSymbol *sub = subprogram("SUB", type_subr, sym::used | sym::set);
    GlobalSymbol *blk = common_block("BLK");
    GlobalSymbol *old = common_block("OLD");
    add_header(ext, hdr::call, m, prog_f, prog_f, 4, type_intg,
               {{0, type_real, dims(1, 40000), arg::lvalue | arg::array}, {0, type_intg, 0, arg::set}});
    add_header(ext, hdr::external_decl, m, "ext.inc", prog_f, 2, type_intg);
    add_header(ext, hdr::call, m, "ext.inc", prog_f, 9, type_intg, {{class_subprog, type_subr, 16, arg::declared_external}});
    add_header(sub, hdr::call, m, prog_f, prog_f, 5, type_subr);
    add_header(sub, hdr::definition, sub, prog_f, prog_f, 12, type_subr,
               {{0, type_dble, dims(3, 70000), arg::lvalue | arg::array | arg::set | arg::used_before_set}});
    add_header(sub, hdr::definition, sub, prog_f, prog_f, 20, type_subr, {{0, type_logl, 16, arg::lvalue}});
    add_common(old, m, prog_f, prog_f, 3, {{type_real, 16}});
    add_common(blk, sub, "blk.inc", prog_f, 14, {{type_cplx, dims(2, 6)}, {type_char, 16}}, 3);
    std::string a = written();
    std::string b = reread(a);
    // The writer goes from the newest header to the oldest and the reader prepends each one it
    // meets, so one round reverses the headers of a symbol. Only the set of lines can be equal at
    // this point.
    EXPECT_EQ(sorted_lines(b), sorted_lines(a));
    EXPECT_EQ(reread(b), a);  // a second reading turns the order of the headers back
}

}  // namespace
