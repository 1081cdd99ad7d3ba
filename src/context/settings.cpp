// Option tables, switch syntax, environment settings and the help listing.
#include "context/settings.h"
#include "context/file_names.h"
#include "context/file_output.h"
#include "context/messages.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Keeps the value of each option together with where it came from. Three tables tie option names
// to fields of Settings through member pointers, and the same rows serve the command line, the
// environment, the options set by full name, the help and the listing of origins. A later store
// replaces an earlier one, so the order in which the sources are applied decides which wins; the
// macros of -define instead add up or start anew by comparing origins. Setting the output name
// merely marks it as pending, and open_listing_file later opens the file and switches the report
// to it.
Settings settings;

// The origins and the macro list are members too, so values and origins go back to their initial
// state together.
void reset_settings() { settings = Settings{}; }

// Worked out from the setting's text on each call, so a changed setting takes effect at once. The
// comparison is exact: an unknown word, or "JSON" in capitals, gives the classic format.
MessageFormat message_format() {
    const char *m = settings.messages;
    if (m == nullptr) return MessageFormat::classic;
    if (std::strcmp(m, "oneline") == 0) return MessageFormat::oneline;
    if (std::strcmp(m, "json") == 0) return MessageFormat::json;
    if (std::strcmp(m, "sarif") == 0) return MessageFormat::sarif;
    if (std::strcmp(m, "github") == 0) return MessageFormat::github;
    return MessageFormat::classic;
}

bool one_line_messages() { return message_format() == MessageFormat::oneline; }

bool machine_messages() {
    MessageFormat f = message_format();
    return f == MessageFormat::json || f == MessageFormat::sarif || f == MessageFormat::github;
}

bool findings_as_records() { return message_format() != MessageFormat::classic; }

namespace {

// The member pointer lets one loop set, show and trace any switch without code of its own.
struct SwitchRow {
    const char *name;
    int16_t Settings::*variable;
    const char *help;
};

// Both bounds belong to the range. parse_int_setting moves a value outside them to the nearer one.
struct NumericRow {
    const char *name;
    int16_t Settings::*variable;
    int minimum, maximum;
    const char *help;
};

// A row marked whole_run is passed over by parse_switch and taken from the command line by
// apply_run_settings.
struct StringRow {
    const char *name;
    const char *Settings::*variable;
    const char *help;
    bool whole_run = false;
};

// Row order is the help listing's order and the order of matching.
constexpr SwitchRow switch_table[] = {
    {"declare", &Settings::declare, "list undeclared variables"},
    {"division", &Settings::division, "catch possible div by 0"},
    {"extern", &Settings::external, "check if externals defined"},
    {"f77", &Settings::f77, "warn of nonstandard constructs"},
    {"library", &Settings::library, "treat next files as library"},
    {"linebreak", &Settings::linebreak, "treat linebreaks as space"},
    {"list", &Settings::list, "print program listing"},
    {"portability", &Settings::portability, "check portability"},
    {"project", &Settings::project, "create project file"},
    {"symtab", &Settings::symtab, "print symbol table info"},
    {"sixchar", &Settings::sixchar, "catch nonunique names"},
    {"usage", &Settings::usage, "check var set/used status"},
    {"verbose", &Settings::verbose, "verbose output"},
    {"growtables", &Settings::growtables, "let tables grow as needed"},
    {"status", &Settings::status, "exit 2 if anything reported"},
    {"unusedignore", &Settings::unusedignore, "report ignore comments unused"},
    {"dcomplex", &Settings::dcomplex, "double complex, bit intrinsics"},
    {"cpp", &Settings::cpp, "preprocess every file with cpp"},
    {"config", &Settings::config, "read settings from lintaro.toml"},
    {"structure", &Settings::structure, "check labels, blocks, subscripts"},
    {"debug", &Settings::debug, "debug latest code"},
    {"global", &Settings::global, "debug global symtab info"},
    {"grammar", &Settings::grammar, "debug printout in parser"},
    {"yydebug", &Settings::yydebug, "debug via yydebug"},
    {"hashtable", &Settings::hashtable, "debug printout of hashtable"},
    {"local", &Settings::local, "debug local symtab info"},
    {"resources", &Settings::resources, "debug info on resources"},
    {"tokens", &Settings::tokens, "debug printout in lexer"},
};

constexpr NumericRow numeric_table[] = {
    {"columns", &Settings::columns, 1, 132, "max line length processed"},
    {"common", &Settings::common, 0, 3, "common check: 0=none, 3=strict"},
    {"novice", &Settings::novice, 1, 5, "novice level: 1=green, 5=wizard"},
};

// The position of define is fixed by define_row below; moving it without changing that constant
// stops the build.
constexpr StringRow string_table[] = {
    {"output", &Settings::output, "output file name"},
    {"include", &Settings::include, "include file directories"},
    {"define", &Settings::define, "cpp macros NAME[=VALUE],..."},
    {"messages", &Settings::messages, "oneline, json, sarif or github"},
    {"ignore", &Settings::ignore, "codes of messages not given"},
    {"select", &Settings::select, "codes of the only messages given"},
    {"baseline", &Settings::baseline, "report findings not in file", true},
    {"writebaseline", &Settings::writebaseline, "write findings to file", true},
};

// A new option must differ from the others within this many characters, or the row tried first
// takes its switch. A name shorter than this would match nothing on the command line.
constexpr int significant_chars = 3;

constexpr int switch_rows = static_cast<int>(std::size(switch_table));
constexpr int numeric_rows = static_cast<int>(std::size(numeric_table));
constexpr int string_rows = static_cast<int>(std::size(string_table));
// settings.origins is indexed by row_index, so a row beyond option_rows_max would be stored past
// its end.
static_assert(switch_rows + numeric_rows + string_rows <= option_rows_max, "room for every row's origin");

// The rows of the three tables in one numbering, for their origins.
int row_index(const SwitchRow &row) { return static_cast<int>(&row - switch_table); }
// Switches come first, then numbers, then strings: with 28 switches and 3 numbers, columns is 28,
// output 31 and define 33. The row has to be the table's own element, since its index comes from
// its address; a copy would give a meaningless number.
int row_index(const NumericRow &row) { return switch_rows + static_cast<int>(&row - numeric_table); }
int row_index(const StringRow &row) { return switch_rows + numeric_rows + static_cast<int>(&row - string_table); }

// add_macros is not handed its row, so it finds the origin of define through this index.
constexpr int define_row = 2;
static_assert(std::string_view(string_table[define_row].name) == "define");

// Adds macros to the list, or starts it anew when the layer giving them is
// above the one that gave the list. A comma outside parentheses separates
// two macros when split is set: F(A,B)=A+B stays one.
void add_macros(const char *text, bool split, ValueOrigin origin) {
    // A reference, so the assignment further down updates the stored origin after the old one has
    // been compared. Two -define switches share a kind and their macros add up; a kind that
    // compares higher, or a list still built in, starts afresh.
    ValueOrigin &held = settings.origins[row_index(string_table[define_row])];
    if (held.kind != origin.kind || (origin.kind == OriginKind::file && held.file != origin.file)) {
        if (held.kind < origin.kind || held.kind == OriginKind::builtin) settings.macros = nullptr;
    }
    held = origin;
    // An empty text empties the list.
    if (*text == '\0') settings.macros = nullptr;
    const char *p = text;
    while (*p != '\0') {
        const char *end = p;
        int depth = 0;
        // Without split the piece runs to the end of the text. With it, "F(A,B)=1,C" gives
        // "F(A,B)=1" and "C", since the first comma is met at depth 1.
        while (*end != '\0' && !(split && *end == ',' && depth == 0)) {
            if (*end == '(') depth++;
            // A stray closing parenthesis leaves the depth at 0; a negative depth would keep later
            // commas from separating.
            if (*end == ')' && depth > 0) depth--;
            end++;
        }
        // Empty pieces are dropped, so "A,,B" gives two macros.
        if (end > p) {
            auto *m = static_cast<MacroDefinition *>(std::malloc(sizeof(MacroDefinition)));
            if (m == nullptr) fatal("Out of memory\n");
            m->text = kept_text(p, static_cast<size_t>(end - p));
            // New macros go in at the front, which leaves the list newest first.
            m->next = settings.macros;
            settings.macros = m;
        }
        p = *end == ',' ? end + 1 : end;
    }
    // The listing's text, oldest first.
    std::vector<const char *> texts;
    // Collected in list order and then walked backwards: after "A,B" the list holds B, A and the
    // joined text is "A,B" again.
    for (const MacroDefinition *m = settings.macros; m != nullptr; m = m->next) texts.push_back(m->text);
    std::string joined;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (!joined.empty()) joined.push_back(',');
        joined.append(*it);
    }
    // Built anew from the whole list, so the text shown agrees with the macros held. With no
    // macros it is null, which the help shows as NONE.
    settings.define = settings.macros != nullptr ? kept_text(joined.c_str(), joined.size()) : nullptr;
}

bool is_define_row(const StringRow &row) { return row.variable == &Settings::define; }

// A string setting takes the text, from wherever it came; -define adds
// its macros instead, split at commas when split says so.
void set_string_row(const StringRow &row, const char *text, bool split, ValueOrigin origin) {
    if (is_define_row(row)) {
        add_macros(text, split, origin);
        return;
    }
    // The pointer itself is stored, so the text must stay valid for as long as the setting is
    // used.
    settings.*row.variable = text;
    settings.origins[row_index(row)] = origin;
    // The file is not opened here; open_listing_file clears the mark when it deals with the name.
    if (row.variable == &Settings::output) settings.output_pending = true;
}

// The first three characters of the option name decide; shorter text never matches.
bool matches(const char *text, const char *name) {
    // The test for the terminator comes first and keeps a short argument from being read past its
    // end. Case counts, and what follows the third character does not: "porxyz" names portability.
    for (int i = 0; i < significant_chars; i++) {
        if (text[i] == '\0' || text[i] != name[i]) return false;
    }
    return true;
}

// Debug rows are shown in the help listing only while -debug is on.
bool passes_filter(const char *help) {
    // The first word of the help text decides, so its wording matters: a row whose help begins
    // with "debug" is hidden, the debug switch itself included.
    return settings.debug || std::strncmp(help, "debug", 5) != 0;
}

// The value of -name=value: the text after the first '=' from the fifth
// character on, or null when there is none.
const char *setting_value(const char *arg) {
    // Four characters are the dash and the three that count. The check keeps arg + 4 within the
    // string, at its terminator at the furthest.
    if (std::strlen(arg) < 4) return nullptr;
    // The first equals sign ends the name and later ones belong to the value: "-define=N=2" gives
    // "N=2".
    const char *eq = std::strchr(arg + 4, '=');
    return eq ? eq + 1 : nullptr;
}

}  // namespace

// Returns 0 once a value is stored, moved to a bound if need be, and -1 with the variable
// untouched when there is no number. Blanks and one sign may come first; reading stops at the
// first character that is not a digit.
int parse_int_setting(const char *text, int16_t *variable, const char *name, int minimum, int maximum) {
    if (text == nullptr || *text == '\0') return -1;
    const char *p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) p++;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        p++;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
    // Accumulate with saturation so that very long digit strings clamp cleanly.
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // Once the value has reached this bound further digits are read but not added, so it stays
        // below 10 to the 12th and cannot overflow. It is still far outside the table's limits and
        // ends at one of them.
        if (value < 100000000000LL) value = value * 10 + (*p - '0');
        p++;
    }
    if (negative) value = -value;
    long long stored = value;
    if (stored < minimum) stored = minimum;
    if (stored > maximum) stored = maximum;
    // Said when the value had to be moved: "-columns=200" is stored as 132 and "-novice=-5" as 1.
    if (stored != value) {
        print_stderr("\nSetting: %s", name);
        print_stderr(" outside limits %d to %d", minimum, maximum);
        print_stderr(": set to %d\n", static_cast<int>(stored));
    }
    *variable = static_cast<int16_t>(stored);
    return 0;
}

namespace {

// The switch row the argument names, with the value it gives, or null.
const SwitchRow *find_switch(const char *arg, int16_t *value) {
    // The value is written when a row is found and left alone otherwise, so callers must look at
    // the returned row first.
    const char *name = arg + 1;
    for (const SwitchRow &row : switch_table) {
        if (matches(name, row.name)) {
            *value = 1;
            return &row;
        }
    }
    // The plain names have been tried by now. "nolist" is matched again as "list" and gives 0,
    // while "novice" leaves "vice", which fits no switch, and so reaches the numeric table.
    if (name[0] == 'n' && name[1] == 'o') {
        for (const SwitchRow &row : switch_table) {
            if (matches(name + 2, row.name)) {
                *value = 0;
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Tells what an argument would do to one switch without changing the settings: 1 for on, 0 for
// off, -1 when it names another switch or none.
int switch_effect(const char *arg, int16_t Settings::*variable) {
    int16_t value;
    const SwitchRow *row = find_switch(arg, &value);
    // The row is tested first because value is unset when nothing matched.
    return row != nullptr && row->variable == variable ? value : -1;
}

// The tables are tried in the order switches, numbers, strings, and the first match ends the
// search.
void parse_switch(const char *arg) {
    const char *name = arg + 1;
    int16_t on;
    const ValueOrigin command_line{OriginKind::command_line, nullptr, 0};
    if (const SwitchRow *row = find_switch(arg, &on)) {
        settings.*row->variable = on;
        settings.origins[row_index(*row)] = command_line;
        return;
    }
    for (const NumericRow &row : numeric_table) {
        if (matches(name, row.name)) {
            const char *value = setting_value(arg);
            // A missing value is passed on as an empty text, which the parser refuses, so
            // "-columns" alone is reported as garbled. The earlier value and its origin then stay.
            if (parse_int_setting(value ? value : "", &(settings.*row.variable), row.name, row.minimum,
                                  row.maximum) != 0) {
                print_stderr("Setting garbled: %s: ignored\n", arg);
            } else {
                settings.origins[row_index(row)] = command_line;
            }
            return;
        }
    }
    for (const StringRow &row : string_table) {
        if (matches(name, row.name)) {
            // Left without a message, because apply_run_settings takes these rows and reports a
            // missing value itself.
            if (row.whole_run) return;
            // An empty value is not a missing one: "-define=" gives an empty text, which clears
            // the macros, while "-define" gives null and is reported.
            const char *value = setting_value(arg);
            if (value == nullptr)
                print_stderr("String setting missing: %s: ignored\n", arg);
            else
                set_string_row(row, value, true, command_line);
            return;
        }
    }
    print_stderr("\nUnknown commandline switch: %s\n", arg);
}

// Goes through all the arguments for the whole-run strings, so their place among the file names
// makes no difference; when one is given twice the last value stays.
void apply_run_settings(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        int16_t unused;
        // Arguments without a dash are passed over. Switches are ruled out first to keep the
        // precedence parse_switch has.
        if (arg[0] != '-' || find_switch(arg, &unused) != nullptr) continue;
        for (const StringRow &row : string_table) {
            if (!row.whole_run || !matches(arg + 1, row.name)) continue;
            const char *value = setting_value(arg);
            if (value == nullptr) {
                print_stderr("String setting missing: %s: ignored\n", arg);
            } else {
                // Stored directly, since no whole-run row is define or output, the two that need
                // the extra steps of set_string_row.
                settings.*row.variable = value;
                settings.origins[row_index(row)] = ValueOrigin{OriginKind::command_line, nullptr, 0};
            }
        }
    }
}

// The buffer must hold 32 bytes. The longest option name has 13 characters, which makes 22 bytes
// with the prefix and the terminator.
void make_env_name(char *buffer, const char *name) {
    constexpr size_t buffer_size = 32;
    std::snprintf(buffer, buffer_size, "LINTARO_%s", name);
    // The prefix takes eight characters and is in capitals already, so the change starts after it:
    // "f77" becomes LINTARO_F77.
    for (char *p = buffer + 8; *p; p++) {
        if (std::islower(static_cast<unsigned char>(*p))) *p = static_cast<char>(std::toupper(*p));
    }
}

// Variables go by the full option name, not its first three characters. Apart from the macros no
// origin is compared before a value is stored, so this has to run before the command line is
// applied if the command line is to win.
void apply_env_settings() {
    char env_name[32];
    const ValueOrigin environment{OriginKind::environment, nullptr, 0};
    for (const SwitchRow &row : switch_table) {
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value == nullptr) continue;
        // Just these two spellings turn a switch off. A variable set to anything else, an empty
        // text or "no" in small letters included, turns it on.
        bool off = std::strcmp(value, "0") == 0 || std::strcmp(value, "NO") == 0;
        settings.*row.variable = off ? 0 : 1;
        settings.origins[row_index(row)] = environment;
    }
    for (const NumericRow &row : numeric_table) {
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value == nullptr) continue;
        if (parse_int_setting(value, &(settings.*row.variable), row.name, row.minimum, row.maximum) != 0) {
            print_stderr("Env setting garbled: %s=%s: ignored\n", env_name, value);
        } else {
            settings.origins[row_index(row)] = environment;
        }
    }
    for (const StringRow &row : string_table) {
        // Whole-run rows are taken here as well, since the environment needs no separate pass for
        // them.
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value != nullptr) set_string_row(row, value, true, environment);
    }
}

// While this is null, print_help leaves out the list of origins.
const char *config_file_read;

namespace {

// Ends the line its caller began, so each case that prints gives the line break. Built-in values
// print nothing, and the callers skip them beforehand.
void print_origin(const char *name, const ValueOrigin &origin) {
    char env_name[32];
    switch (origin.kind) {
    case OriginKind::builtin: return;
    case OriginKind::file: print_stderr(": %s line %u\n", origin.file, origin.line); return;
    case OriginKind::environment:
        // The origin does not hold the variable's name, so it is made again from the option name.
        make_env_name(env_name, name);
        print_stderr(": environment %s\n", env_name);
        return;
    case OriginKind::command_line: print_stderr(": command line\n"); return;
    }
}

// Each value that is not built in, with the file and line, the variable or
// the command line that set it.
void print_origins() {
    print_stderr("Values not built in (configuration file %s):\n", config_file_read);
    for (const SwitchRow &row : switch_table) {
        const ValueOrigin &o = settings.origins[row_index(row)];
        if (o.kind == OriginKind::builtin) continue;
        // Shown in the form the command line takes: a switch that is off appears as "-nolist".
        print_stderr("\t-%s%s", settings.*row.variable ? "" : "no", row.name);
        print_origin(row.name, o);
    }
    for (const NumericRow &row : numeric_table) {
        const ValueOrigin &o = settings.origins[row_index(row)];
        if (o.kind == OriginKind::builtin) continue;
        print_stderr("\t-%s=%d", row.name, settings.*row.variable);
        print_origin(row.name, o);
    }
    for (const StringRow &row : string_table) {
        const ValueOrigin &o = settings.origins[row_index(row)];
        if (o.kind == OriginKind::builtin) continue;
        // The value can be null although its origin is not built in: an empty -define clears the
        // macros yet records where it came from.
        const char *value = settings.*row.variable;
        print_stderr("\t-%s=%s", row.name, value ? value : "");
        print_origin(row.name, o);
    }
}

}  // namespace

// Compares whole names, so an abbreviation the command line would accept is not found here. A
// switch is given the range 0 to 1, a number the range of its row.
OptionInfo find_option(const char *full_name) {
    for (const SwitchRow &row : switch_table)
        if (std::strcmp(full_name, row.name) == 0) return {OptionType::flag, 0, 1, false, row.variable == &Settings::config};
    for (const NumericRow &row : numeric_table)
        if (std::strcmp(full_name, row.name) == 0) return {OptionType::number, row.minimum, row.maximum, false, false};
    for (const StringRow &row : string_table) {
        if (std::strcmp(full_name, row.name) != 0) continue;
        // These four settings hold several items in one text; the other string rows take theirs as
        // a single value.
        bool list = row.variable == &Settings::include || row.variable == &Settings::ignore ||
                    row.variable == &Settings::select || is_define_row(row);
        return {OptionType::text, 0, 0, list, row.whole_run || row.variable == &Settings::output};
    }
    return {OptionType::none, 0, 0, false, false};
}

// A name that is not in the switch table changes nothing and is not reported.
void set_flag_option(const char *name, bool on, ValueOrigin origin) {
    for (const SwitchRow &row : switch_table) {
        if (std::strcmp(name, row.name) != 0) continue;
        settings.*row.variable = on ? 1 : 0;
        settings.origins[row_index(row)] = origin;
    }
}

// The value is stored as given, with no check against the row's range, so the caller has to
// compare it with the limits from find_option first.
void set_number_option(const char *name, int value, ValueOrigin origin) {
    for (const NumericRow &row : numeric_table) {
        if (std::strcmp(name, row.name) != 0) continue;
        settings.*row.variable = static_cast<int16_t>(value);
        settings.origins[row_index(row)] = origin;
    }
}

// With split_macros false a define text is one macro, commas included. For the other rows that
// argument has no effect, and the text must outlive the setting.
void set_text_option(const char *name, const char *text, ValueOrigin origin, bool split_macros) {
    for (const StringRow &row : string_table) {
        if (std::strcmp(name, row.name) == 0) set_string_row(row, text, split_macros, origin);
    }
}

// Returns a copy, so changing it does not touch the settings. An unknown name gives a default-made
// origin.
ValueOrigin option_origin(const char *name) {
    for (const SwitchRow &row : switch_table)
        if (std::strcmp(name, row.name) == 0) return settings.origins[row_index(row)];
    for (const NumericRow &row : numeric_table)
        if (std::strcmp(name, row.name) == 0) return settings.origins[row_index(row)];
    for (const StringRow &row : string_table)
        if (std::strcmp(name, row.name) == 0) return settings.origins[row_index(row)];
    return {};
}

// The brackets show the values in force at the time of the call, so settings applied earlier
// appear there in place of the built-in ones.
void print_help() {
    print_stderr("\nCommandline options [default]:");
    for (const SwitchRow &row : switch_table) {
        if (!passes_filter(row.help)) continue;
        print_stderr("\n\t%c[no]%s", '-', row.name);
        print_stderr(" [%s]", settings.*row.variable ? "yes" : "no");
        print_stderr(": %s", row.help);
    }
    for (const StringRow &row : string_table) {
        if (!passes_filter(row.help)) continue;
        print_stderr("\n\t%c%s=str ", '-', row.name);
        const char *value = settings.*row.variable;
        print_stderr("[%s]", value ? value : "NONE");
        print_stderr(": %s", row.help);
    }
    print_stderr("\nSettings (legal range) [default]:");
    for (const NumericRow &row : numeric_table) {
        if (!passes_filter(row.help)) continue;
        print_stderr("\n\t%c%s=dd ", '-', row.name);
        print_stderr("(%d to %d) ", row.minimum, row.maximum);
        print_stderr("[%d]", settings.*row.variable);
        print_stderr(": %s", row.help);
    }
    print_stderr("\n(First %d chars of option name significant)\n", significant_chars);
    if (config_file_read != nullptr) print_origins();
}

void open_listing_file(const char *name) {
    // Cleared before any test, so that a name refused below is not left pending.
    settings.output_pending = false;
    if (name == nullptr || *name == '\0') return;
    // The tests that follow use the completed name, because that is the file fopen would empty.
    char *full = add_default_extension(name, ".lis");
    // The listing file is opened for writing, which empties it: never one
    // of the files the run reads or writes otherwise, nor the one in use.
    if (is_report_name(full)) return;
    if (is_run_file(full)) {
        print_stderr("\nCannot open %s for output: the run reads or writes that file\n", full);
        return;
    }
    // Opened while the old stream is still in use, so the report carries on there when this fails.
    FILE *f = std::fopen(full, "w");
    if (f == nullptr) {
        print_stderr("\nCannot open %s for output\n", full);
        return;
    }
    // Said before the switch, so the flush in print_stderr still acts on the stream being left.
    print_stderr("\nOutput sent to file %s\n", full);
    switch_report_stream(f, full);
}
