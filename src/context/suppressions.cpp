// Suppressions written in the source: reading the comments, the statements
// they cover, the test of a finding and the report of those left unused.
#include "context/suppressions.h"
#include "context/baseline.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "context/source_position.h"
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

SuppressionState suppression_state;

namespace {

// A suppression whose file ended before a statement followed it covers
// nothing: it is unbound.
enum class Cover : uint8_t { waiting, open, closed, unbound, whole_file };

struct Suppression {
    std::string file;
    std::string item;         // a code or prefix, in upper case
    unsigned comment_line;
    unsigned first_line;      // the statement covered, while open or closed
    unsigned last_line;
    Cover cover;
    bool used;
};
std::vector<Suppression> suppressions;

constexpr char marker[] = "lintaro:";
constexpr size_t marker_length = sizeof marker - 1;

// A carriage return ends a line written with two line-end characters.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool same_word_nocase(const char *text, size_t length, const char *word) {
    if (std::strlen(word) != length) return false;
    for (size_t k = 0; k < length; k++)
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k]) return false;
    return true;
}

// Where the marker begins when it is the first word of the comment: after
// the comment character of column 1, or after blanks and a '!'.
const char *find_marker(const char *text, const char *end) {
    const char *p = text;
    if (p < end && (*p == 'C' || *p == 'c' || *p == '*')) {
        p++;
    } else {
        while (p < end && is_blank(*p)) p++;
        if (p >= end || *p != '!') return nullptr;
        p++;
    }
    while (p < end && is_blank(*p)) p++;
    if (static_cast<size_t>(end - p) < marker_length || !same_word_nocase(p, marker_length, marker)) return nullptr;
    return p;
}

uint16_t column_of(const char *text, const char *p) { return static_cast<uint16_t>(p - text + 1); }

void report_bad_comment(unsigned line, const char *text, const char *at, const std::string &detail) {
    report_message(MessageId::bad_suppression, static_cast<uint16_t>(line), column_of(text, at), {detail.c_str()});
}

}  // namespace

bool has_suppression_marker(const char *text, int length) {
    // A colon is rare in comments, so the search for one rules out most
    // lines at once.
    const char *p = text, *end = text + length;
    while ((p = static_cast<const char *>(std::memchr(p, ':', static_cast<size_t>(end - p)))) != nullptr) {
        if (p - text >= static_cast<long>(marker_length - 1) &&
            same_word_nocase(p - (marker_length - 1), marker_length, marker))
            return true;
        p++;
    }
    return false;
}

void read_suppression_comment(const char *text, int length, unsigned line) {
    const char *end = text + length;
    const char *p = find_marker(text, end);
    if (p == nullptr) return;
    p += marker_length;
    while (p < end && is_blank(*p)) p++;
    const char *word = p;
    while (p < end && !is_blank(*p) && *p != ',') p++;
    bool whole_file;
    if (same_word_nocase(word, static_cast<size_t>(p - word), "ignore"))
        whole_file = false;
    else if (same_word_nocase(word, static_cast<size_t>(p - word), "ignore-file"))
        whole_file = true;
    else {
        report_bad_comment(line, text, word,
                           p == word ? std::string("no directive") : "unknown directive " + std::string(word, p));
        return;
    }
    const std::string file = current_file_name != nullptr ? current_file_name : "";
    unsigned items = 0;  // codes written, known or not
    for (;;) {
        while (p < end && is_blank(*p)) p++;
        const char *item = p;
        while (p < end && std::isalnum(static_cast<unsigned char>(*p))) p++;
        const size_t item_length = static_cast<size_t>(p - item);
        if (item_length == 0) {
            if (p < end && *p != ',') {
                report_bad_comment(line, text, p, "text after the codes ignored: " + std::string(p, end));
                break;
            }
            if (p >= end) break;
        } else if (items++, !code_item_known(item, item_length)) {
            report_bad_comment(line, text, item, "no message code begins with " + std::string(item, p));
        } else {
            Suppression s{file, std::string(item, p), line, 0, UINT_MAX, whole_file ? Cover::whole_file : Cover::waiting,
                          false};
            for (char &c : s.item) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (!whole_file) suppression_state.waiting++;
            suppressions.push_back(std::move(s));
        }
        while (p < end && is_blank(*p)) p++;
        if (p >= end) break;
        if (*p != ',') {
            report_bad_comment(line, text, p, "text after the codes ignored: " + std::string(p, end));
            break;
        }
        p++;
    }
    if (items == 0) report_bad_comment(line, text, end, "no code to ignore");
}

void begin_statement_for_suppressions(unsigned line) {
    const char *file = current_file_name != nullptr ? current_file_name : "";
    uint32_t waiting = 0;
    for (Suppression &s : suppressions) {
        // The reader reads a file's comments up to its next statement before
        // it moves to another file, so a suppression of another file still
        // waiting has none to come, and one still open has seen the last.
        if (s.file != file) {
            if (s.cover == Cover::waiting) s.cover = Cover::unbound;
            if (s.cover == Cover::open) s.cover = Cover::closed;
            continue;
        }
        if (s.cover == Cover::open && s.first_line < line) {
            s.last_line = line - 1;
            s.cover = Cover::closed;
        } else if (s.cover == Cover::waiting) {
            s.first_line = line;
            s.cover = Cover::open;
        }
        if (s.cover == Cover::waiting || s.cover == Cover::open) waiting++;
    }
    suppression_state.waiting = waiting;
}

bool is_suppressed(const CatalogueRow &row, const char *file, unsigned line) {
    if (suppressions.empty() || file == nullptr) return false;
    bool silenced = false;
    for (Suppression &s : suppressions) {
        if (s.cover == Cover::waiting || s.cover == Cover::unbound || s.file != file) continue;
        if (s.cover != Cover::whole_file && (line < s.first_line || line > s.last_line)) continue;
        if (!code_item_matches(s.item.data(), s.item.size(), row)) continue;
        s.used = true;
        silenced = true;
    }
    return silenced;
}

void report_unused_suppressions() {
    const CatalogueRow &row = catalogue_row(MessageId::unused_suppression);
    if (!is_selected(row)) return;
    FILE *out = run.list_file;
    for (const Suppression &s : suppressions) {
        if (s.used || taken_by_baseline(MessageId::unused_suppression, s.file.c_str(), nullptr, {s.item.c_str()}))
            continue;
        run.findings++;
        if (findings_as_records()) {
            Finding f = report_finding(MessageId::unused_suppression, s.file.c_str(), s.comment_line, nullptr);
            f.text = format_text("suppression of %s silences nothing", s.item.c_str());
            emit_report_finding(f);
        } else {
            std::fprintf(out, "\nSuppression of %s silences nothing\n\tline %u file %s", s.item.c_str(),
                         s.comment_line, s.file.c_str());
        }
    }
}
