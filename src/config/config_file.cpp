// Reading lintaro.toml with toml++, built without exceptions.
#define TOML_EXCEPTIONS 0
#define TOML_HEADER_ONLY 1
#include "config/config_file.h"
#include "context/file_names.h"
#include "context/messages.h"
#include "context/settings.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const config_name = "lintaro.toml";

// One key of the file with the value it gives, checked and ready to set.
struct ConfigValue {
    const char *key;
    unsigned line;
    OptionType type;
    // Which of flag, number and texts holds the value follows from type; the others stay zero or
    // empty, because both callers of read_value hand it a zeroed ConfigValue.
    bool flag;
    int number;
    std::vector<const char *> texts;   // a list's items, or the one text
};

// One [[files]] entry, stored only when its pattern and all its keys were good. Entries keep the
// order of the file, and apply_file_overrides goes through them in that order.
struct FileOverride {
    const char *pattern;
    unsigned line;
    std::vector<ConfigValue> values;
};

struct ConfigFile {
    std::string path;        // as the listing and the messages name it
    std::string directory;   // the file's directory, "" for the current one
    std::vector<FileOverride> overrides;
    // Counts the messages held in said as well as those printed at once; any number but 0 makes
    // load_config_file end the run.
    unsigned problems;
    // Said in the order of their lines once the file is read: the
    // library gives a table's keys in the order of their names.
    std::vector<std::pair<unsigned, std::string>> said;
};
ConfigFile config;

const char *kept(std::string_view text) { return kept_text(text.data(), text.size()); }

unsigned line_of(const toml::node &node) { return node.source().begin.line; }

void problem(unsigned line, std::string_view key, const char *what) {
    // The message is only stored here; read_config_file prints it after sorting by line. The key
    // is a string_view, which need not end in a null, so its length goes along with it.
    config.said.emplace_back(line, format_text("%s:%u: %.*s: %s\n", config.path.c_str(), line,
                                               static_cast<int>(key.size()), key.data(), what));
    config.problems++;
}

// A pattern fnmatch can use: not empty, every '[' closed, no '\' at the end.
bool good_pattern(const std::string &p) {
    if (p.empty() || p.back() == '\\') return false;
    for (size_t i = 0; i < p.size(); i++) {
        if (p[i] == '\\') {
            // The character after a backslash is literal and is stepped over: in \[a the bracket
            // opens nothing and needs no close.
            i++;
        } else if (p[i] == '[') {
            // The search starts two places on, since a ']' right after the '[' is a member of the
            // set and does not close it: []a] closes at its last character, while [] alone has no
            // close and is turned down.
            size_t close = p.find(']', i + 2);
            if (close == std::string::npos) return false;
            i = close;
        }
    }
    return true;
}

// A directory of the include setting, relative to the file's directory.
std::string from_config_directory(const std::string &dir) {
    // For a file found as ../lintaro.toml the directory is "..", so inc becomes ../inc, while
    // /usr/inc stays as it is.
    if (dir.empty() || dir[0] == '/' || config.directory.empty()) return dir;
    return config.directory + "/" + dir;
}

// Checks one key and its value; false when it is said to be wrong.
bool read_value(std::string_view key, const toml::node &node, bool per_file, ConfigValue *out) {
    const std::string name(key);
    const OptionInfo info = find_option(name.c_str());
    const unsigned line = line_of(node);
    if (info.type == OptionType::none) {
        problem(line, key, "unknown key");
        return false;
    }
    // The switch is already decided by config_wanted before the file is opened, so a value given
    // here would come too late.
    if (name == "config") {
        problem(line, key, "not a key of the configuration file (the switch -noconfig turns it off)");
        return false;
    }
    if (per_file && info.whole_run) {
        problem(line, key, "holds for the whole run, not for the files of a pattern");
        return false;
    }
    out->key = kept(key);
    out->line = line;
    out->type = info.type;
    switch (info.type) {
    case OptionType::flag:
        if (!node.is_boolean()) {
            problem(line, key, "must be true or false");
            return false;
        }
        out->flag = node.as_boolean()->get();
        return true;
    case OptionType::number: {
        if (!node.is_integer()) {
            problem(line, key, format_text("must be an integer from %d to %d", info.minimum, info.maximum).c_str());
            return false;
        }
        // The range is tested in 64 bits before the cast: 4294967297 cut to an int first would
        // become 1 and could pass.
        const int64_t v = node.as_integer()->get();
        if (v < info.minimum || v > info.maximum) {
            problem(line, key, format_text("must be an integer from %d to %d", info.minimum, info.maximum).c_str());
            return false;
        }
        out->number = static_cast<int>(v);
        return true;
    }
    case OptionType::text:
        if (node.is_string()) {
            out->texts.push_back(kept(node.as_string()->get()));
            return true;
        }
        if (info.list && node.is_array()) {
            // An empty list is accepted and leaves texts empty. Items taken before a bad one are
            // dropped with the whole value, since both callers discard it on false.
            for (const toml::node &item : *node.as_array()) {
                if (!item.is_string()) {
                    problem(line_of(item), key, "must be a list of strings");
                    return false;
                }
                out->texts.push_back(kept(item.as_string()->get()));
            }
            return true;
        }
        problem(line, key, info.list ? "must be a string or a list of strings" : "must be a string");
        return false;
    case OptionType::none: break;
    }
    return false;
}

// The text a list option holds, its items joined as the option joins them.
std::string joined_text(const ConfigValue &v) {
    // The include list is joined with ':' and its items are made relative to the file's directory
    // one by one; other lists are joined with ','. With the file in "..", the items a and /b give
    // ../a:/b.
    const bool include = std::strcmp(v.key, "include") == 0;
    std::string text;
    for (const char *item : v.texts) {
        if (!text.empty()) text += include ? ':' : ',';
        text += include ? from_config_directory(item) : std::string(item);
    }
    return text;
}

// Used for the top level and for the overrides alike. The origin recorded here, OriginKind::file,
// is what apply_file_overrides tests later.
void set_value(const ConfigValue &v, unsigned line) {
    const ValueOrigin origin{OriginKind::file, config_file_read, line};
    switch (v.type) {
    case OptionType::flag: set_flag_option(v.key, v.flag, origin); break;
    case OptionType::number: set_number_option(v.key, v.number, origin); break;
    case OptionType::text:
        if (std::strcmp(v.key, "define") == 0) {
            // A list is one macro an item; a string may hold several.
            for (const char *item : v.texts) set_text_option(v.key, item, origin, v.texts.size() == 1);
        } else {
            set_text_option(v.key, kept(joined_text(v)), origin);
        }
        break;
    case OptionType::none: break;
    }
}

void read_files_entries(const toml::node &node) {
    const toml::array *entries = node.as_array();
    // The library answers false for an empty array too, so files = [] is reported like a value of
    // the wrong type.
    if (entries == nullptr || !entries->is_array_of_tables()) {
        problem(line_of(node), "files", "must be a list of tables, [[files]]");
        return;
    }
    for (const toml::node &entry : *entries) {
        const toml::table &table = *entry.as_table();
        // A null pattern means that none has been met yet. The keys come in the order of their
        // names, so settings may well be read before the pattern.
        FileOverride o{nullptr, line_of(entry), {}};
        bool good = true;
        for (auto &&[key, value] : table) {
            if (key.str() == "pattern") {
                if (!value.is_string() || !good_pattern(value.as_string()->get())) {
                    problem(line_of(value), "pattern", "must be a glob pattern: not empty, every [ closed");
                    good = false;
                } else {
                    o.pattern = kept(value.as_string()->get());
                }
                continue;
            }
            ConfigValue v{};
            if (read_value(key.str(), value, true, &v))
                o.values.push_back(std::move(v));
            else
                good = false;
        }
        // Said only when nothing else in the entry was wrong, so that a bad pattern does not bring
        // a second message about a missing one.
        if (o.pattern == nullptr && good) problem(o.line, "files", "an entry without a pattern");
        if (o.pattern != nullptr && good) config.overrides.push_back(std::move(o));
    }
}

// The whole file as text; false, said, when it cannot be read.
bool read_text(const std::string &path, std::string *text) {
    FILE *f = std::fopen(path.c_str(), "r");
    struct stat info;
    // On Linux a directory can be opened for reading and only the read fails, so the kind of file
    // is tested before any reading.
    if (f != nullptr && (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode))) {
        std::fclose(f);
        f = nullptr;
        // Set after fclose, which may itself change errno; the message below takes its reason from
        // it.
        errno = EISDIR;
    }
    if (f == nullptr) {
        print_stderr("%s: cannot be read: %s\n", config.path.c_str(), std::strerror(errno));
        config.problems++;
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
    bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) {
        print_stderr("%s: cannot be read\n", config.path.c_str());
        config.problems++;
    }
    return !failed;
}

void read_config_file(const std::string &path) {
    std::string text;
    if (!read_text(path, &text)) return;
    toml::parse_result parsed = toml::parse(text, path);
    if (!parsed) {
        const toml::parse_error &e = parsed.error();
        // Printed at once, because the return below skips the loop that prints the messages in
        // said.
        print_stderr("%s:%u: not TOML: %.*s\n", config.path.c_str(), e.source().begin.line,
                     static_cast<int>(e.description().size()), e.description().data());
        config.problems++;
        return;
    }
    const toml::table &table = parsed.table();
    std::vector<ConfigValue> values;
    for (auto &&[key, value] : table) {
        if (key.str() == "files") {
            read_files_entries(value);
            continue;
        }
        ConfigValue v{};
        if (read_value(key.str(), value, false, &v)) values.push_back(std::move(v));
    }
    std::stable_sort(config.said.begin(), config.said.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[line, text] : config.said) print_stderr("%s", text.c_str());
    // The values wait until the whole table is checked, so one problem anywhere, even in a
    // [[files]] entry, keeps all top-level values from being set.
    if (config.problems != 0) return;
    for (const ConfigValue &v : values) set_value(v, v.line);
}

// Whether the config switch is on, by the environment and the arguments.
bool config_wanted(int argc, char **argv) {
    bool on = true;
    // The variable only gives the starting value; the arguments are read after it and the last one
    // with an effect decides. Any value but 0 and NO, even an empty one, leaves the switch on.
    if (const char *env = std::getenv("LINTARO_CONFIG"))
        on = !(std::strcmp(env, "0") == 0 || std::strcmp(env, "NO") == 0);
    for (int i = 1; i < argc; i++) {
        if (argv[i][0] != '-') continue;
        int effect = switch_effect(argv[i], &Settings::config);
        if (effect >= 0) on = effect == 1;
    }
    return on;
}

// lstat does not follow links, so a lintaro.toml that is a dangling link counts as found, and
// opening it then gives a problem instead of a silent walk on to the parent. err is written only
// on false.
bool exists(const std::string &path, int *err) {
    struct stat info;
    if (lstat(path.c_str(), &info) == 0) return true;
    *err = errno;
    return false;
}

}  // namespace

void load_config_file(int argc, char **argv) {
    if (!config_wanted(argc, argv)) return;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return;
    // The way up is taken by relative names, which reach a parent even
    // where a directory above it cannot be searched.
    std::string dir = cwd;
    // Grows by ../ as dir loses its last part: from /a/b the names tried are lintaro.toml,
    // ../lintaro.toml and ../../lintaro.toml, and by then dir is / and the search ends.
    std::string up;   // the way from the current directory to dir
    for (;;) {
        const std::string candidate = up + config_name;
        int err = 0;
        if (exists(candidate, &err)) {
            config.path = candidate;
            config.directory = up.empty() ? "" : up.substr(0, up.size() - 1);
            // Set before the file is read, because set_value puts it into each origin.
            config_file_read = kept(config.path);
            read_config_file(candidate);
            if (config.problems != 0)
                fatal("lintaro: %u problem%s in %s: no file checked\n", config.problems,
                      config.problems == 1 ? "" : "s", config.path.c_str());
            return;
        }
        // A directory that cannot be searched ends the search.
        if (err != ENOENT && err != ENOTDIR) {
            print_stderr("lintaro: cannot look for %s in %s: %s\n", config_name,
                         up.empty() ? "." : up.substr(0, up.size() - 1).c_str(), std::strerror(err));
            // No problem is counted here, so the run goes on without a configuration file.
            return;
        }
        int git_err = 0;
        // Tested after the file itself, so a lintaro.toml beside .git is still found. A .git that
        // is a plain file ends the walk as well.
        if (dir == "/" || exists(up + ".git", &git_err)) return;
        dir = dir.substr(0, dir.rfind('/'));
        if (dir.empty()) dir = "/";
        up += "../";
    }
}

bool apply_file_overrides(const char *file_name) {
    if (config.overrides.empty()) return false;
    // A pattern with a '/' is matched against the path from the file's
    // directory, one without against the name alone.
    std::string path = file_name;
    char resolved[PATH_MAX], base[PATH_MAX];
    const std::string config_dir = config.directory.empty() ? "." : config.directory;
    // Resolving both names lets the file be recognised as lying under the directory in spite of
    // links and .. parts. When either fails, or the file lies elsewhere, the name is matched as it
    // was given.
    if (realpath(file_name, resolved) != nullptr && realpath(config_dir.c_str(), base) != nullptr) {
        std::string b = base;
        // The added slash keeps /src/lib from being taken for the start of /src/lib2/x.f; the root
        // already ends in one.
        if (b != "/") b += "/";
        if (std::strncmp(resolved, b.c_str(), b.size()) == 0) path = resolved + b.size();
    }
    while (path.rfind("./", 0) == 0) path.erase(0, 2);
    const size_t slash = path.rfind('/');
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    bool matched = false;
    for (const FileOverride &o : config.overrides) {
        const bool whole_path = std::strchr(o.pattern, '/') != nullptr;
        if (fnmatch(o.pattern, whole_path ? path.c_str() : leaf.c_str(), 0) != 0) continue;
        matched = true;
        for (const ConfigValue &v : o.values) {
            // The kind file covers the top level of lintaro.toml and an earlier matching entry, so
            // a later entry sets the key again. A value of any other origin, such as the command
            // line, is left alone.
            OriginKind held = option_origin(v.key).kind;
            if (held == OriginKind::builtin || held == OriginKind::file) set_value(v, v.line);
        }
    }
    return matched;
}
