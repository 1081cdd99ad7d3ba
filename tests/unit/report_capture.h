// Catches the report of checks that are called directly, with no source
// being read: fresh module tables and counts, listing off, so each message
// is printed as its own line without a listed source line above it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/reader.h"
#include "module/module_report.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"

struct ReportCapture {
    FILE *out = nullptr;
    char *buf = nullptr;
    size_t size = 0;
    size_t taken = 0;

    ReportCapture() {
        connect_reader_to_messages();
        connect_module_wrap_up();
        reset_settings();
        reset_global_string_space();
        reset_global_symbols();
        begin_module_tables();
        run.error_count = run.warning_count = 0;
        // Nothing to list: the message routines would otherwise print the
        // reader's line buffers, which are not set up.
        reader.curr_listed = reader.prev_listed = true;
        out = open_memstream(&buf, &size);
        run.list_file = out;
    }
    ~ReportCapture() {
        std::fclose(out);
        std::free(buf);
        run.list_file = stdout;
        reset_settings();
    }
    ReportCapture(const ReportCapture &) = delete;
    ReportCapture &operator=(const ReportCapture &) = delete;

    // Everything printed since the last call.
    std::string take() {
        std::fflush(out);
        std::string text(buf + taken, size - taken);
        taken = size;
        return text;
    }
};
