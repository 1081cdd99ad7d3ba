// Baselines: reading one, taking findings in by their keys, and writing the
// run's findings as the next one.
#include "context/baseline.h"
#include "context/file_output.h"
#include "context/messages.h"
#include "context/settings.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

using Json = nlohmann::ordered_json;

namespace {

struct Baselines {
    // Keys as their JSON array text, [code, file, module, names], with the
    // findings of each still to be taken in, and those of this run.
    std::map<std::string, uint32_t> read;
    // Counted only while a baseline is to be written, and including the findings that the baseline
    // read takes in, so the next file holds those too. The map's order by key text is also the
    // order of the lines written.
    std::map<std::string, uint32_t> kept;
    bool reading;   // a baseline was read: findings are looked up in it
};
Baselines baselines;

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '%'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '_' || c == '$'; }

// A null or empty text is no name, since the first character already fails; X_1 is a name, while
// 12 and REAL*8 are not.
bool is_name(const char *text) {
    if (text == nullptr || !is_name_start(text[0])) return false;
    for (const char *p = text + 1; *p != '\0'; p++)
        if (!is_name_char(*p)) return false;
    return true;
}

Json text_or_null(const char *text) { return text != nullptr ? Json(text) : Json(nullptr); }

// Bytes that are not UTF-8, in odd file names, read as U+FFFD both in the
// run's keys and in the file, so that the two still agree.
std::string dump(const Json &j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Entries read and findings made both get their key here, because the two are compared as text. A
// key looks like ["U003","a.f","MAIN",["X"]], and a null module differs from an empty one.
std::string key_of(const char *code, const Json &file, const Json &module, const Json &names) {
    return dump(Json::array({code, file, module, names}));
}

// The reader's complaint about a line of the file, ending the run.
[[noreturn]] void refuse(const char *name, size_t line, const char *what) {
    fatal("Cannot use baseline %s: line %zu %s\n", name, line, what);
}

bool is_string_or_null(const Json &j) { return j.is_string() || j.is_null(); }

// One entry line: its key and count are added to what was read, and the
// name of its file, if any, is kept for the test that the file exists.
void read_entry(const char *name, size_t line, const Json &j, std::set<std::string> &files) {
    // The size and the five names together rule out both a missing and an extra member. This test
    // has to come first, since [] with an absent key on a const object is undefined.
    if (!j.is_object() || j.size() != 5 || !j.contains("code") || !j.contains("file") || !j.contains("module") ||
        !j.contains("names") || !j.contains("count"))
        refuse(name, line, "is not an entry: it needs exactly code, file, module, names and count");
    const Json &code = j["code"], &file = j["file"], &module = j["module"], &names = j["names"],
               &count = j["count"];
    if (!code.is_string() || find_catalogue_code(code.get_ref<const std::string &>().c_str()) == nullptr)
        refuse(name, line, "names no message code of this lintaro");
    if (!is_string_or_null(file) || !is_string_or_null(module))
        refuse(name, line, "has a file or module that is neither a string nor null");
    bool all_strings = names.is_array();
    // For a value that is not a list all_strings starts as false and cannot become true here,
    // whatever the loop runs over.
    for (const Json &n : names) all_strings = all_strings && n.is_string();
    if (!all_strings) refuse(name, line, "has names that are not a list of strings");
    // The type is tested before the value is taken: -1 and 1.0 are not unsigned integers and are
    // refused by the first test.
    if (!count.is_number_unsigned() || count.get<uint64_t>() == 0 || count.get<uint64_t>() > UINT32_MAX)
        refuse(name, line, "has a count that is not a whole number from 1 up");
    // A key met for the first time starts at 0, and a key that stands on two lines gets the sum of
    // their counts.
    uint32_t &held = baselines.read[key_of(code.get_ref<const std::string &>().c_str(), file, module, names)];
    // Added in 64 bits and held at the top: 4294967295 plus 1 stays 4294967295 instead of wrapping
    // to 0, which would take in nothing.
    uint64_t total = static_cast<uint64_t>(held) + count.get<uint64_t>();
    held = total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
    if (file.is_string() && !file.get_ref<const std::string &>().empty())
        files.insert(file.get_ref<const std::string &>());
}

}  // namespace

void reset_baseline() { baselines = Baselines{}; }

void read_baseline(const char *name) {
    FILE *in = std::fopen(name, "r");
    if (in == nullptr) fatal("Cannot read baseline %s: %s\n", name, std::strerror(errno));
    std::string text;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    // Taken before fclose, which may change errno; EIO serves when the stream failed but errno is
    // 0.
    int err = std::ferror(in) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(in);
    if (err != 0) fatal("Cannot read baseline %s: %s\n", name, std::strerror(err));
    if (text.empty()) fatal("Cannot use baseline %s: the file is empty, not a baseline\n", name);

    std::set<std::string> files;
    size_t line = 0, entries = 0;
    bool closed = false;
    for (size_t start = 0; start < text.size();) {
        line++;
        size_t end = text.find('\n', start);
        // The last line needs its line break too, so a file cut inside a line is noticed even if
        // what is left happens to be valid JSON.
        if (end == std::string::npos) refuse(name, line, "is cut short: the file does not end with a line break");
        // With exceptions turned off a bad line gives a discarded value, which is tested below; an
        // empty line gives one as well.
        Json j = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(start),
                             text.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        start = end + 1;
        if (line == 1) {
            if (j.is_discarded() || !j.is_object() || j.size() != 1 || !j.contains(baseline_marker))
                fatal("Cannot use baseline %s: it is not a lintaro baseline (its first line is not "
                      "{\"%s\":%d})\n",
                      name, baseline_marker, baseline_version);
            const Json &version = j[baseline_marker];
            if (!version.is_number_integer() || version.get<int64_t>() != baseline_version)
                fatal("Cannot use baseline %s: its version is %s, this lintaro reads version %d\n", name,
                      version.dump().c_str(), baseline_version);
            continue;
        }
        if (j.is_discarded()) refuse(name, line, "is damaged: it is not JSON");
        if (closed) refuse(name, line, "follows the closing line");
        // A single member tells the closing line from an entry, which has five. Its number counts
        // lines and not findings: two entries with the counts 3 and 4 need entries to be 2.
        if (j.is_object() && j.size() == 1 && j.contains("entries")) {
            const Json &count = j["entries"];
            if (!count.is_number_unsigned() || count.get<uint64_t>() != entries)
                refuse(name, line, "is a closing line whose number of entries is not that of the file");
            closed = true;
            continue;
        }
        read_entry(name, line, j, files);
        entries++;
    }
    // Catches a file cut exactly at a line break, which the test for the last line break lets
    // through.
    if (!closed) fatal("Cannot use baseline %s: it is incomplete, its closing line is missing\n", name);
    // Set only once the whole file is accepted; from here on taken_by_baseline looks findings up.
    baselines.reading = true;
    for (const std::string &file : files)
        if (access(file.c_str(), F_OK) != 0)
            print_stderr("Baseline %s names %s, which no longer exists: its entries there match nothing\n", name,
                         file.c_str());
}

bool taken_by_baseline(MessageId id, const char *file, const char *module,
                       std::initializer_list<const char *> names) {
    // Most runs neither read nor write a baseline: no key is made.
    if (!baselines.reading && settings.writebaseline == nullptr) return false;
    // The names keep their order and repeats, so X, Y and Y, X make different keys.
    Json listed = Json::array();
    for (const char *n : names)
        if (is_name(n)) listed.push_back(n);
    std::string key = key_of(catalogue_row(id).code, text_or_null(file), text_or_null(module), listed);
    if (settings.writebaseline != nullptr) baselines.kept[key]++;
    if (!baselines.reading) return false;
    auto held = baselines.read.find(key);
    if (held == baselines.read.end() || held->second == 0) return false;
    // With a count of 2 the first two findings of the key are taken in; the third meets 0 in the
    // test above and is given.
    held->second--;
    return true;
}

std::string baseline_text() {
    std::string text = dump(Json{{baseline_marker, baseline_version}}) + "\n";
    for (const auto &[key, count] : baselines.kept) {
        // The key is itself JSON text, so parsing it gives back the four parts in the order in
        // which key_of put them.
        Json k = Json::parse(key);
        Json entry = {{"code", k[0]}, {"file", k[1]}, {"module", k[2]}, {"names", k[3]}, {"count", count}};
        text += dump(entry) + "\n";
    }
    text += dump(Json{{"entries", baselines.kept.size()}}) + "\n";
    return text;
}

void write_baseline(const char *name) {
    int err = write_whole_file(name, baseline_text());
    if (err == 0) return;
    print_stderr("Cannot write baseline %s: %s\n", name, std::strerror(err));
    // A failed write does not stop the run at this point; the flag records it for the end.
    outputs.failed = true;
}
