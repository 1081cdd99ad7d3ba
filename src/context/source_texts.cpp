// Source texts held in memory, found by the normal form of a file's path.
#include "context/source_texts.h"
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

namespace {

// Registers caller-owned buffers under normalised paths and hands them back as pointer and length
// or as a stdio stream. Adding and looking up both go through normal_path, so different spellings
// of one path meet at one key. The map keeps only the pointer, not a copy.
struct HeldText {
    const char *text;
    size_t length;
};

std::unordered_map<std::string, HeldText> held_texts;

}  // namespace

std::string normal_path(const char *path) {
    std::string whole;
    if (path[0] != '/') {
        char buffer[4096];
        // If getcwd fails, the relative path is taken from the root.
        whole = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
        whole += '/';
    }
    whole += path;
    std::string out;
    size_t i = 0;
    while (i < whole.size()) {
        size_t end = whole.find('/', i);
        if (end == std::string::npos) end = whole.size();
        std::string_view part(whole.data() + i, end - i);
        i = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // For /a/b/../c, out shrinks from /a/b to /a before /c is added; at the root nothing
            // is left to erase.
            size_t slash = out.rfind('/');
            out.erase(slash == std::string::npos ? 0 : slash);
            continue;
        }
        out += '/';
        out += part;
    }
    return out.empty() ? "/" : out;
}

void add_source_text(const char *path, const char *text, size_t length) {
    // A second text for the same path replaces the first.
    held_texts[normal_path(path)] = {text, length};
}

const char *held_source_text(const char *name, size_t *length) {
    // With no texts held, a lookup skips normalising the path.
    if (held_texts.empty() || name == nullptr) return nullptr;
    auto it = held_texts.find(normal_path(name));
    if (it == held_texts.end()) return nullptr;
    *length = it->second.length;
    return it->second.text;
}

FILE *open_source_text(const char *name) {
    size_t length = 0;
    const char *text = held_source_text(name, &length);
    if (text == nullptr) return nullptr;
    // A stream on no bytes at all is not to be had from every C library.
    if (length == 0) return std::fopen("/dev/null", "r");
    // The cast only fits fmemopen's signature; mode "r" does not write to the buffer.
    return fmemopen(const_cast<char *>(text), length, "r");
}
