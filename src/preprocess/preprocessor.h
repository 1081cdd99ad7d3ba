// The C preprocessor run on a source file before it is read: its output
// is read in place of the file, and its line markers give each line the
// file and line it came from.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A diagnostic of the preprocessor at its file and line (0 when it gave
// none), with the preprocessor's own text.
struct PreprocessorError {
    const char *file;   // kept for the run
    unsigned line;
    std::string text;
};

struct PreprocessedSource {
    FILE *stream;        // the preprocessed text, read from its start; null when there is none
    bool not_installed;  // no preprocessor could be run
    std::vector<PreprocessorError> errors;
};

// The file is preprocessed: it is named .F, .fpp or .FPP, or the cpp switch
// is on.
bool wants_preprocessing(const char *name);
// Whether cpp would change the file: it has a directive, a C comment, a
// name with "__" (a predefined macro), a line continued by a backslash,
// or macros are defined. A file it would leave as it is, is read as it is.
bool preprocessing_changes(const char *name);
// Runs the preprocessor on the named file (standard input for null) with the macros and include
// directories of the settings; top_name is the name the report gives the
// file, which its line markers are mapped to.
PreprocessedSource preprocess_file(const char *name, const char *top_name);

// Reads a line of cpp's diagnostics, "FILE:LINE:COL: error: TEXT",
// "FILE:LINE: fatal error: TEXT" or "NAME: error: TEXT"; false for a line
// that is no error (a warning, a note, a quoted source line).
bool parse_preprocessor_error(std::string_view line, PreprocessorError *error);

// A line marker of the preprocessor's output: # LINE "FILE" FLAGS.
struct LineMarker {
    unsigned line;
    const char *file;   // kept for the run; the top-level file's own name for its markers
    bool entering;      // flag 1: a #include'd file begins
    bool returning;     // flag 2: back in the including file
    bool builtin;       // <built-in>, <command-line> and the like: no source lines
};
// Reads a line of the preprocessor's output as a line marker; false when
// it is none.
bool parse_line_marker(const char *text, int length, LineMarker *marker);

// Whether the line of the file is blank, or cannot be read: a blank line of
// cpp's output that is not blank in the file is a directive or a line of a
// branch not taken.
bool blank_in_source(const char *file, unsigned line);
