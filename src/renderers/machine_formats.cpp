// JSON Lines and GitHub commands are written as the findings come; the
// SARIF log needs the rules that occurred before its results, so its
// findings are kept and the log is written when the run ends.
#include "renderers/machine_formats.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Just the pointer is kept, so the string given to connect_machine_renderers must last until the
// log is written.
const char *tool_version = "";

// The length of the well-formed UTF-8 sequence at p, or 0 when the byte
// there begins none: no overlong forms, no surrogates, nothing past
// U+10FFFF.
size_t utf8_sequence(const unsigned char *p) {
    // The tests go from left to right and stop at the first byte that does not fit. The closing
    // zero of a string is no continuation byte, so a sequence cut short at the end is refused
    // without reading beyond it.
    unsigned char c = p[0];
    if (c < 0x80) return 1;
    auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) return cont(p[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // The second byte's range is narrowed for two lead bytes: E0 80 80 would be an overlong
        // form, and ED A0 80 would be the surrogate U+D800.
        unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return p[1] >= lo && p[1] <= hi && cont(p[2]) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 needs at least 90 next to avoid overlong forms, and F4 at most 8F, since F4 90 80 80
        // would be U+110000.
        unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return p[1] >= lo && p[1] <= hi && cont(p[2]) && cont(p[3]) ? 4 : 0;
    }
    return 0;
}

// The level a SARIF result and a GitHub command take: what the one-line
// style prints, error or warning; info is a note.
const char *level_name(Severity s) {
    if (s == Severity::error) return "error";
    return s == Severity::info ? "note" : "warning";
}

// An absent text becomes JSON null, which keeps it distinct from an empty string.
Json text_or_null(const char *text) { return text != nullptr ? Json(valid_utf8(text)) : Json(nullptr); }

// Strict: the texts were made valid UTF-8 before they were put in.
void write_json_line(const Json &j) {
    // The indent of -1 puts the object on a single line, as JSON Lines needs. Invalid UTF-8 would
    // make dump throw here.
    std::string line = j.dump(-1, ' ', false, Json::error_handler_t::strict);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), run.list_file);
}

// The keys come out in the order they are assigned, because Json is the ordered variant. Unknown
// values are written as null, so each object has the same keys.
void render_json(const Finding &f) {
    Json j;
    j["code"] = f.row->code;
    j["severity"] = severity_name(f.row->severity);
    j["file"] = text_or_null(f.file);
    j["line"] = f.line != 0 ? Json(f.line) : Json(nullptr);
    // Column 0 is a real value here and is written; only a negative one means that there is no
    // column.
    j["column"] = f.col >= 0 ? Json(f.col) : Json(nullptr);
    j["module"] = text_or_null(f.module);
    j["message"] = valid_utf8(one_line_text(f.text).c_str());
    // Made an array from the start, so that a finding without related places gets [] and not null.
    Json related = Json::array();
    for (const RelatedPlace &r : f.related) {
        Json place;
        place["file"] = text_or_null(r.file);
        place["line"] = r.line != 0 ? Json(r.line) : Json(nullptr);
        place["module"] = text_or_null(r.module);
        related.push_back(place);
    }
    j["related"] = related;
    write_json_line(j);
}

void render_github(const Finding &f) {
    std::string command = "::";
    // The comparison is made with a std::string so that it looks at the text and not at pointers.
    // Info findings, whose level is "note", go out as warnings.
    command += level_name(f.row->severity) == std::string("error") ? "error" : "warning";
    std::string properties;
    if (f.file != nullptr) {
        properties += "file=" + github_property(valid_utf8(f.file));
        if (f.line != 0) properties += ",line=" + std::to_string(f.line);
        if (f.line != 0 && f.col >= 0) properties += ",col=" + std::to_string(f.col);
        properties += ',';
    }
    properties += "title=" + github_property(f.row->code);
    command += ' ' + properties + "::" + github_message(valid_utf8(one_line_text(f.text).c_str())) + '\n';
    std::fwrite(command.data(), 1, command.size(), run.list_file);
}

// A SARIF finding kept until the end of the run: the names it points to
// may not outlive their module.
struct KeptPlace {
    // The two flags record whether the pointer was null, which the empty string stored in its
    // place could not tell.
    bool has_file;
    std::string file;
    unsigned line;
    bool has_module;
    std::string module;
};
struct KeptFinding {
    // Unlike the texts, the row is not copied, so it must stay in place until the log is written.
    const CatalogueRow *row;
    KeptPlace place;
    int col;
    std::string text;
    std::vector<KeptPlace> related;
};
std::vector<KeptFinding> kept;

KeptPlace keep_place(const char *file, unsigned line, const char *module) {
    // A std::string must not be built from a null pointer, hence the empty text for an absent
    // name.
    return {file != nullptr, file != nullptr ? file : "", line, module != nullptr, module != nullptr ? module : ""};
}

void keep_sarif(const Finding &f) {
    KeptFinding k{f.row, keep_place(f.file, f.line, f.module), f.col, one_line_text(f.text), {}};
    for (const RelatedPlace &r : f.related) k.related.push_back(keep_place(r.file, r.line, r.module));
    kept.push_back(std::move(k));
}

Json physical_location(const KeptPlace &p, int col) {
    Json loc;
    loc["artifactLocation"]["uri"] = file_uri(p.file.c_str());
    if (p.line != 0) {
        // Without a line there is no region at all. SARIF columns count from 1, so column 0 is
        // left out here although the JSON form writes it.
        loc["region"]["startLine"] = p.line;
        if (col >= 1) loc["region"]["startColumn"] = col;
    }
    return loc;
}

// With neither file nor module the result stays a null value, for which empty() is true;
// write_sarif_log uses that to leave out the locations.
Json sarif_location(const KeptPlace &p, int col) {
    Json loc;
    if (p.has_file) loc["physicalLocation"] = physical_location(p, col);
    if (p.has_module) loc["logicalLocations"] = Json::array({{{"name", valid_utf8(p.module.c_str())}}});
    return loc;
}

void write_sarif_log() {
    // The rules in the catalogue's order, each once.
    std::vector<int> rule_index(catalogue_size, -1);
    // Marks the rules that occurred with 0; the loop below then replaces the marks with
    // consecutive numbers. If rows 3 and 7 occurred, they get 0 and 1. The marks are set by row id
    // and read by catalogue position, so the two must agree.
    for (const KeptFinding &k : kept) rule_index[static_cast<size_t>(k.row->id)] = 0;
    Json rules = Json::array();
    int next = 0;
    for (size_t i = 0; i < catalogue_size; i++) {
        if (rule_index[i] < 0) continue;
        rule_index[i] = next++;
        const CatalogueRow &row = catalogue[i];
        Json rule;
        rule["id"] = row.code;
        rule["shortDescription"]["text"] = row.summary;
        rule["defaultConfiguration"]["level"] = level_name(row.severity);
        rules.push_back(std::move(rule));
    }
    Json results = Json::array();
    for (const KeptFinding &k : kept) {
        Json r;
        r["ruleId"] = k.row->code;
        // Must be the rule's position in the rules array built above, which is why the numbering
        // is finished before the first result is made.
        r["ruleIndex"] = rule_index[static_cast<size_t>(k.row->id)];
        r["level"] = level_name(k.row->severity);
        r["message"]["text"] = valid_utf8(k.text.c_str());
        Json loc = sarif_location(k.place, k.col);
        if (!loc.empty()) {
            r["locations"] = Json::array();
            r["locations"].push_back(std::move(loc));
        }
        if (!k.related.empty()) {
            Json related = Json::array();
            int id = 1;
            for (const KeptPlace &p : k.related) {
                // Related places have no column, so -1 is passed. When the place is empty,
                // assigning the id still turns it into an object, and it stays in the list.
                Json rel = sarif_location(p, -1);
                rel["id"] = id++;
                related.push_back(std::move(rel));
            }
            r["relatedLocations"] = std::move(related);
        }
        results.push_back(std::move(r));
    }
    Json log;
    log["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
    log["version"] = "2.1.0";
    Json run_object;
    run_object["tool"]["driver"]["name"] = "lintaro";
    run_object["tool"]["driver"]["version"] = tool_version;
    run_object["tool"]["driver"]["rules"] = std::move(rules);
    run_object["results"] = std::move(results);
    // Moved in, not copied as an initializer list would.
    log["runs"] = Json::array();
    log["runs"].push_back(std::move(run_object));
    std::string text = log.dump(2, ' ', false, Json::error_handler_t::strict);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), run.list_file);
}

// The JSON and GitHub forms are written at once, while SARIF findings are only stored until finish
// is called.
void render(const Finding &f) {
    switch (message_format()) {
    case MessageFormat::json: render_json(f); break;
    case MessageFormat::github: render_github(f); break;
    case MessageFormat::sarif: keep_sarif(f); break;
    default: break;
    }
}

// The log is written once, even when a fatal condition ends the run while
// it is being written.
void finish() {
    static bool written = false;
    // A SARIF run gets its log even without findings. In another format one is written only when
    // findings had already been kept.
    if (written || (message_format() != MessageFormat::sarif && kept.empty())) return;
    // Set before writing begins, so that a second call made during the writing returns at once.
    written = true;
    write_sarif_log();
    kept.clear();
}

// Each character is replaced in a single pass, so the percent signs of the escapes are not escaped
// again: "50%" and a line end become "50%25%0A". Colons and commas separate the parts of a
// command's properties and are escaped only there.
std::string github_escape(const std::string &text, bool property) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        case ':': out += property ? "%3A" : ":"; break;
        case ',': out += property ? "%2C" : ","; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

void connect_machine_renderers(const char *version) {
    tool_version = version;
    finding_renderer.render = render;
    finding_renderer.finish = finish;
}

// Replaces each byte that begins no valid sequence with U+FFFD and goes on at the very next byte,
// so valid text after it is kept. In "A", E9, "B" only the middle byte is replaced, since "B"
// cannot continue it. The text must not be null.
std::string valid_utf8(const char *text) {
    std::string out;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != '\0') {
        size_t n = utf8_sequence(p);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            p++;
            continue;
        }
        out.append(reinterpret_cast<const char *>(p), n);
        p += n;
    }
    return out;
}

std::string file_uri(const char *name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = name[0] == '/' ? "file://" : "";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p != '\0'; p++) {
        unsigned char c = *p;
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high and low halves of the byte give the two digits: a blank, 0x20, becomes %20.
            // The byte must be unsigned, or values from 0x80 up would give a negative index.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string github_message(const std::string &text) { return github_escape(text, false); }
std::string github_property(const std::string &text) { return github_escape(text, true); }
