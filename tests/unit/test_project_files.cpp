#include <gtest/gtest.h>
#include "driver/driver.h"
#include "driver/settings.h"
#include "module/global_table.h"
#include "project/project_writer.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The current top-level file, and a different string with the same text:
// headers are told apart by the identity of their top-level name.
char prog_f[] = "prog.f";
char other_prog_f[] = "prog.f";

void fresh_tables() {
    reset_settings();
    reset_global_string_space();
    reset_global_symbols();
    begin_module_tables();
}

struct ProjectFileTest : ::testing::Test {
    void SetUp() override {
        fresh_tables();
        run.top_file_name = prog_f;
    }
    void TearDown() override {
        reset_settings();
        run.top_file_name = nullptr;
    }
};

GlobalSymbol *subprogram(const char *name, TypeCode type, uint16_t flags = 0) {
    GlobalSymbol *g = install_global(enter_identifier(name), type, class_subprog);
    g->flags = flags;
    return g;
}

GlobalSymbol *common_block(const char *name) {
    return install_global(enter_identifier(name), type_comm, class_common);
}

struct Arg {
    uint8_t storage_class, type;
    uint32_t dims_size;
    uint16_t flags;
};

// Prepends a header, as the transfer does.
ArgListHeader *add_header(GlobalSymbol *g, uint16_t flags, GlobalSymbol *module, const char *file, const char *top,
                          uint16_t line, uint8_t type, std::initializer_list<Arg> args = {}) {
    ArgListHeader *h = allocate_arg_header("test");
    h->args = allocate_arg_elements(static_cast<uint32_t>(args.size()), "test");
    h->arg_count = static_cast<uint32_t>(args.size());
    uint32_t i = 0;
    for (const Arg &a : args) h->args[i++] = ArgListElement{a.dims_size, a.type, a.storage_class, a.flags};
    h->storage_class = class_subprog;
    h->type = type;
    h->flags = flags;
    h->module = module;
    h->file = file;
    h->top_file = top;
    h->line = line;
    h->next = g->arg_lists;
    g->arg_lists = h;
    return h;
}

struct Var {
    uint8_t type;
    uint32_t dims_size;
};

CommonListHeader *add_common(GlobalSymbol *g, GlobalSymbol *module, const char *file, const char *top, uint16_t line,
                             std::initializer_list<Var> vars, uint16_t flags = 0) {
    CommonListHeader *h = allocate_common_header("test");
    h->vars = allocate_common_elements(static_cast<uint32_t>(vars.size()), "test");
    h->var_count = static_cast<uint32_t>(vars.size());
    uint32_t i = 0;
    for (const Var &v : vars) h->vars[i++] = CommonListElement{v.dims_size, v.type, class_variable};
    h->flags = flags;
    h->line = line;
    h->module = module;
    h->file = file;
    h->top_file = top;
    h->next = g->common_lists;
    g->common_lists = h;
    return h;
}

uint32_t dims(uint32_t count, uint32_t size) { return size * 16 + count; }

std::string written() {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    write_project_file(f);
    std::fclose(f);
    std::string text(buf, size);
    std::free(buf);
    return text;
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
    add_header(m, hdr::definition, m, prog_f, prog_f, 1, type_prog);
    return m;
}

// ---- Writer ----

TEST_F(ProjectFileTest, MainProgramOnly) {
    main_program();
    EXPECT_EQ(written(), std::string("file prog.f\n"
                                     " entries 1\n") +
                             main_entry +
                             "\n"
                             " externals 0\n"
                             "\n"
                             " comblocks 0\n"
                             "\n");
}

TEST_F(ProjectFileTest, SubprogramDefinedAndCalledInOneFileIsWrittenWithItsDefinitionOnly) {
    GlobalSymbol *m = main_program();
    GlobalSymbol *sub = subprogram("SUB", type_subr, sym::used | sym::set | sym::library_module);
    GlobalSymbol *old = subprogram("OLD", type_subr, sym::used);
    add_header(old, hdr::definition, old, "old.f", "old.f", 1, type_subr);
    add_header(sub, hdr::call, m, "prog.f", other_prog_f, 9, type_subr);
    add_header(sub, hdr::call, m, prog_f, prog_f, 3, type_subr, {{0, type_real, dims(0, 1), arg::set}});
    add_header(sub, hdr::definition, sub, prog_f, prog_f, 10, type_subr,
               {{0, type_real, dims(0, 1), arg::lvalue | arg::set | arg::assigned},
                {0, type_intg, dims(2, 12), arg::lvalue | arg::used_before_set | arg::array}});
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
    add_header(ext, hdr::call, m, "defs.inc", prog_f, 6, type_subr,
               {{class_subprog, type_real, dims(0, 1), arg::set | arg::declared_external},
                {class_label, type_labl, dims(0, 1), arg::set},
                {0, type_holl, dims(0, 1), arg::set},
                {0, type_genr, dims(0, 1), 0}});
    add_header(ext, hdr::passed_as_arg, m, prog_f, prog_f, 7, type_subr);
    add_header(fn, hdr::external_decl, m, prog_f, prog_f, 2, type_real);
    add_header(fn, hdr::passed_as_arg, m, prog_f, prog_f, 6, type_real);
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

TEST_F(ProjectFileTest, NumbersAreWrittenAsTheirLowSixteenBitsSigned) {
    char big_f[] = "big.f";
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


}  // namespace
