// Running cpp in traditional mode, the mode the compilers use on fixed
// form: apostrophes in comment lines and the columns of a line survive it.
#include "preprocess/preprocessor.h"
#include "context/file_names.h"
#include "context/messages.h"
#include "context/settings.h"
#include "limits.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The name the top-level file was given to cpp under, which its markers
// repeat, and the name the report gives it.
struct MarkerNames {
    std::string passed;
    const char *top;
    // Every other file a marker has named, each kept once for the run.
    std::vector<const char *> seen;
};
MarkerNames marker_names;

const char *kept_name(const std::string &name) {
    if (name == marker_names.passed) return marker_names.top;
    for (const char *seen : marker_names.seen)
        if (name == seen) return seen;
    char *copy = kept_text(name.data(), name.size());
    marker_names.seen.push_back(copy);
    return copy;
}

bool has_suffix(const char *name, const char *suffix) {
    size_t n = std::strlen(name), s = std::strlen(suffix);
    return n >= s && std::strcmp(name + n - s, suffix) == 0;
}

// The whole of a stream from its start.
std::string read_all(FILE *stream) {
    std::string text;
    std::rewind(stream);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
    return text;
}

}  // namespace

// The file is what stands before the numbers, since a file name may hold
// colons of its own.
bool parse_preprocessor_error(std::string_view line, PreprocessorError *error) {
    static constexpr std::string_view kinds[] = {": fatal error: ", ": error: "};
    for (std::string_view kind : kinds) {
        size_t at = line.find(kind);
        if (at == std::string_view::npos) continue;
        std::string_view place = line.substr(0, at);
        error->text = std::string(line.substr(at + kind.size()));
        unsigned numbers[2] = {0, 0};
        int count = 0;
        // Up to two numbers from the right: the column, then the line.
        while (count < 2) {
            size_t colon = place.rfind(':');
            if (colon == std::string_view::npos || colon + 1 == place.size()) break;
            std::string_view digits = place.substr(colon + 1);
            if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) break;
            numbers[count++] = static_cast<unsigned>(std::strtoul(std::string(digits).c_str(), nullptr, 10));
            place = place.substr(0, colon);
        }
        error->line = count == 2 ? numbers[1] : count == 1 ? numbers[0] : 0;
        // In traditional mode cpp places a #include it cannot find on the
        // line after the directive.
        if (error->line > 1 && error->text.ends_with(": No such file or directory")) error->line--;
        error->file = kept_name(std::string(place));
        return true;
    }
    return false;
}

namespace {

// The arguments of cpp: traditional mode, ISO C so that no name a Fortran
// program may use (unix, linux) is a predefined macro, no implicit header
// and none of the C library's, #include nested no deeper than INCLUDE,
// plain diagnostics; then the include directories, the macros and the file.
std::vector<std::string> cpp_arguments(const std::string &passed) {
    std::vector<std::string> args = {"cpp", "-traditional-cpp", "-std=c99", "-ffreestanding", "-nostdinc",
                                     "-fmax-include-depth=" + std::to_string(include_depth_max),
                                     "-fdiagnostics-plain-output"};
    for (const char *dir = settings.include; dir != nullptr && *dir != '\0';) {
        const char *end = std::strchr(dir, ':');
        size_t length = end != nullptr ? static_cast<size_t>(end - dir) : std::strlen(dir);
        if (length > 0) {
            args.push_back("-I");
            args.emplace_back(dir, length);
        }
        dir = end != nullptr ? end + 1 : dir + length;
    }
    // The list holds the newest definition first; cpp takes them in order.
    std::vector<const char *> macros;
    for (const MacroDefinition *m = settings.macros; m != nullptr; m = m->next) macros.push_back(m->text);
    for (auto it = macros.rbegin(); it != macros.rend(); ++it)
        if (**it != '\0') args.push_back(std::string("-D") + *it);
    args.push_back(passed);
    return args;
}

}  // namespace

bool wants_preprocessing(const char *name) {
    return settings.cpp || has_suffix(name, ".F") || has_suffix(name, ".fpp") || has_suffix(name, ".FPP");
}

bool preprocessing_changes(const char *name) {
    if (settings.macros != nullptr) return true;
    // A pipe's text could be read only once: cpp reads it.
    struct stat info;
    if (stat(name, &info) != 0 || !S_ISREG(info.st_mode)) return true;
    FILE *f = std::fopen(name, "r");
    if (f == nullptr) return true;
    const std::string text = read_all(f);
    std::fclose(f);
    if (text.find("/*") != std::string::npos || text.find("__") != std::string::npos ||
        text.find("\\\n") != std::string::npos || text.find("\\\r\n") != std::string::npos)
        return true;
    for (size_t start = 0; start < text.size();) {
        size_t first = text.find_first_not_of(" \t", start);
        if (first != std::string::npos && text[first] == '#') return true;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

PreprocessedSource preprocess_file(const char *name, const char *top_name) {
    PreprocessedSource result{};
    // A name cpp would take for an option is given as a path; standard
    // input as cpp's own name for it.
    std::string passed = name != nullptr ? name : "-";
    if (name != nullptr && name[0] == '-') passed = "./" + passed;
    marker_names.passed = name != nullptr ? passed : "<stdin>";
    marker_names.top = top_name;

    FILE *out = std::tmpfile();
    FILE *err = std::tmpfile();
    int exec_report[2];
    if (out == nullptr || err == nullptr || pipe2(exec_report, O_CLOEXEC) != 0) fatal("Out of file space for cpp\n");
    const std::vector<std::string> args = cpp_arguments(passed);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) fatal("Cannot run cpp: %s\n", std::strerror(errno));
    if (child == 0) {
        // The messages are read back by their English words.
        setenv("LC_ALL", "C", 1);
        dup2(fileno(out), 1);
        dup2(fileno(err), 2);
        execvp(argv[0], argv.data());
        int e = errno;
        ssize_t written = write(exec_report[1], &e, sizeof e);
        (void)written;
        _exit(127);
    }
    close(exec_report[1]);
    int exec_errno = 0;
    ssize_t got;
    do got = read(exec_report[0], &exec_errno, sizeof exec_errno);
    while (got < 0 && errno == EINTR);
    close(exec_report[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof exec_errno)) {
        std::fclose(out);
        std::fclose(err);
        result.not_installed = true;
        return result;
    }

    const std::string messages = read_all(err);
    std::fclose(err);
    for (size_t start = 0; start < messages.size();) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos) end = messages.size();
        PreprocessorError e;
        if (parse_preprocessor_error(std::string_view(messages).substr(start, end - start), &e))
            result.errors.push_back(std::move(e));
        start = end + 1;
    }
    bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (failed && result.errors.empty()) {
        PreprocessorError e{top_name, 0, WIFEXITED(status) ? format_text("cpp ended with status %d", WEXITSTATUS(status))
                                                          : std::string("cpp was stopped by a signal")};
        result.errors.push_back(std::move(e));
    }
    std::rewind(out);
    result.stream = out;
    return result;
}

namespace {

// Which lines of a file read through cpp are blank, each file read once.
struct BlankLines {
    const char *file;
    std::vector<bool> blank;   // by line number, from 1
};
std::vector<BlankLines> blank_lines;

const BlankLines &blank_lines_of(const char *file) {
    for (const BlankLines &b : blank_lines)
        if (b.file == file) return b;
    BlankLines b{file, {false}};
    struct stat info;
    FILE *f = stat(file, &info) == 0 && S_ISREG(info.st_mode) ? std::fopen(file, "r") : nullptr;
    if (f != nullptr) {
        const std::string text = read_all(f);
        std::fclose(f);
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            b.blank.push_back(text.find_first_not_of(" \t\r", start) >= end);
            start = end + 1;
        }
    }
    blank_lines.push_back(std::move(b));
    return blank_lines.back();
}

}  // namespace

bool blank_in_source(const char *file, unsigned line) {
    const BlankLines &b = blank_lines_of(file);
    return line >= b.blank.size() || b.blank[line];
}

bool parse_line_marker(const char *text, int length, LineMarker *marker) {
    int i = 1;
    if (length < 2 || text[0] != '#' || text[1] != ' ') return false;
    while (i < length && text[i] == ' ') i++;
    if (i == length || text[i] < '0' || text[i] > '9') return false;
    unsigned long line = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        if (line < 100000000ul) line = line * 10 + static_cast<unsigned>(text[i] - '0');
        i++;
    }
    if (i + 1 >= length || text[i] != ' ' || text[i + 1] != '"') return false;
    i += 2;
    // The name as cpp quotes it: backslash escapes and octal bytes.
    std::string name;
    for (;;) {
        if (i >= length) return false;
        char c = text[i++];
        if (c == '"') break;
        if (c != '\\' || i >= length) {
            name += c;
            continue;
        }
        c = text[i++];
        if (c >= '0' && c <= '7') {
            int value = c - '0';
            for (int k = 0; k < 2 && i < length && text[i] >= '0' && text[i] <= '7'; k++) value = value * 8 + (text[i++] - '0');
            name += static_cast<char>(value);
        } else if (c == 'n') {
            name += '\n';
        } else {
            name += c;
        }
    }
    marker->line = static_cast<unsigned>(line);
    marker->entering = marker->returning = false;
    for (; i < length; i++) {
        if (text[i] == '1' && text[i - 1] == ' ') marker->entering = true;
        if (text[i] == '2' && text[i - 1] == ' ') marker->returning = true;
    }
    marker->builtin = !name.empty() && name[0] == '<' && name != marker_names.passed;
    marker->file = kept_name(name);
    return true;
}
