// File-name helpers: default and replaced extensions, comparisons without
// regard to case.
#pragma once
#include <cstddef>

// A name without an extension gets ext, in a new string; a name with one
// is returned as it is.
char *add_default_extension(const char *name, const char *ext);
char *replace_extension(const char *name, const char *ext);
int compare_nocase(const char *a, const char *b);
int ends_with_nocase(const char *text, const char *suffix);

// A copy of the text, with a NUL after it, kept for the whole run like
// every file name.
char *kept_text(const char *text, size_t length);
