// Where the run is in the source, for the message routines: the file being
// read and its depth of INCLUDEs, kept by the include stack, and the
// reader's position and listing, reached through hooks the reader fills in,
// so that the messages need not know the reader.
#pragma once
#include <cstdint>

extern uint16_t include_depth;
extern const char *current_file_name;
// The name of the module being parsed, kept by the parser; null between
// modules.
extern const char *current_module_name;
// While preprocessed text is read, current_file_name follows its line
// markers; marked_include is set while it names a file other than the
// top-level one, a #include'd file.
extern bool marked_include;

// Until the reader is connected, nothing is listed and every position is 0.
struct SourceHooks {
    // Lists the source up to the line; whether that line is in the listing.
    int (*list_up_to)(uint16_t line);
    // The line and column of the current character, and the line its
    // statement began on.
    uint16_t (*current_line)();
    uint16_t (*current_col)();
    uint16_t (*statement_line)();
};
extern SourceHooks source_hooks;
