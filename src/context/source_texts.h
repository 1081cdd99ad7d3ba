// Texts that take the place of files on disk: the unsaved buffers of an
// editor, for the language server's check. A run from the command line
// has none, and every file is read from disk.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// The path in absolute form, "." and ".." and repeated slashes taken out
// by the text alone (links are not followed, the file need not exist); a
// relative path is taken from the current directory.
std::string normal_path(const char *path);

// The text is read in place of the file at the path; it must live until
// the run ends.
void add_source_text(const char *path, const char *text, size_t length);

// The text that takes the place of the named file, or null when the file
// has none; length is then set to its length.
const char *held_source_text(const char *name, size_t *length);
// A stream on the text that takes the place of the named file, or null
// when the file has none.
FILE *open_source_text(const char *name);
