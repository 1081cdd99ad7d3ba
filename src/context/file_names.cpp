// File-name helpers for the arguments, the listing and the project files.
#include "context/file_names.h"
#include "context/messages.h"
#include <cstdlib>
#include <cstring>

namespace {

// Position of the character that ends the backward scan for an extension:
// the first '.', '/' or ']' from the end, or 0.
size_t extension_scan(const char *name) {
    // Stopping at '/' or ']' keeps a dot in a directory name from counting: "lib.d/prog" yields 5,
    // the slash. The loop never tests index 0, so callers must look at the character there
    // themselves.
    size_t i = std::strlen(name);
    while (i > 0) {
        char c = name[i];
        if (c == '.' || c == '/' || c == ']') return i;
        i--;
    }
    return 0;
}

// A leading dot counts: ".prog" scans to 0, where the '.' is found. An empty name has only its NUL
// there, so no extension.
bool has_extension(const char *name) { return name[extension_scan(name)] == '.'; }

char *concat(const char *a, size_t a_len, const char *b) {
    size_t b_len = std::strlen(b);
    char *s = static_cast<char *>(std::malloc(a_len + b_len + 1));
    if (s == nullptr) fatal("Out of memory\n");
    std::memcpy(s, a, a_len);
    std::memcpy(s + a_len, b, b_len + 1);
    return s;
}

}  // namespace

char *add_default_extension(const char *name, const char *ext) {
    // The result may be the caller's own string, so it must not be freed or modified blindly.
    if (has_extension(name)) return const_cast<char *>(name);
    return concat(name, std::strlen(name), ext);
}

char *replace_extension(const char *name, const char *ext) {
    size_t stop = extension_scan(name);
    // "prog.f" keeps 4 characters; "lib.d/prog" stops at the slash and keeps all 10.
    size_t keep = name[stop] == '.' ? stop : std::strlen(name);
    return concat(name, keep, ext);
}

int compare_nocase(const char *a, const char *b) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    for (;; a++, b++) {
        int ca = lower(static_cast<unsigned char>(*a));
        int cb = lower(static_cast<unsigned char>(*b));
        if (ca != cb) return ca - cb;
        // Both characters are equal here, so one test ends both strings.
        if (ca == 0) return 0;
    }
}

int ends_with_nocase(const char *text, const char *suffix) {
    size_t n = std::strlen(text), m = std::strlen(suffix);
    // Without this, n - m would wrap around, both being unsigned.
    if (m > n) return 0;
    return compare_nocase(text + n - m, suffix) == 0 ? 1 : 0;
}

char *kept_text(const char *text, size_t length) {
    char *copy = static_cast<char *>(std::malloc(length + 1));
    if (copy == nullptr) fatal("Out of memory\n");
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}
