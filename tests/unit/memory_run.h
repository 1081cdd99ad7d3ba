// Runs the front end on a source held in memory, with the report caught in
// a string. Settings are the caller's: set them before the run starts.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "context/run_state.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "module/module_report.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"

struct MemoryRun {
    std::string source;
    FILE *in = nullptr;
    FILE *out = nullptr;
    char *out_buf = nullptr;
    size_t out_size = 0;

    // Fresh name tables and counts, the source as input, the report caught.
    explicit MemoryRun(std::string text) : source(std::move(text)) {
        connect_reader_to_messages();
        connect_module_wrap_up();
        reset_global_string_space();
        reset_global_symbols();
        begin_module_tables();
        build_keyword_table();
        run.error_count = run.warning_count = 0;
        in = fmemopen(source.data(), source.size(), "r");
        out = open_memstream(&out_buf, &out_size);
        run.input_file = in;
        run.list_file = out;
    }

    // Closes both streams and gives back what was printed on the report.
    std::string finish() {
        std::fclose(in);
        std::fclose(out);
        std::string output(out_buf, out_size);
        std::free(out_buf);
        run.input_file = nullptr;
        run.list_file = stdout;
        return output;
    }
};
