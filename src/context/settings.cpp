// Option tables, switch syntax, environment settings and the help listing.
#include "context/settings.h"
#include "context/file_names.h"
#include "context/file_output.h"
#include "context/messages.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Settings settings;

void reset_settings() { settings = Settings{}; }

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

struct SwitchRow {
    const char *name;
    int16_t Settings::*variable;
    const char *help;
};

struct NumericRow {
    const char *name;
    int16_t Settings::*variable;
    int minimum, maximum;
    const char *help;
};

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

constexpr StringRow string_table[] = {
    {"output", &Settings::output, "output file name"},
    {"include", &Settings::include, "include file directories"},
    {"messages", &Settings::messages, "oneline, json, sarif or github"},
    {"ignore", &Settings::ignore, "codes of messages not given"},
    {"select", &Settings::select, "codes of the only messages given"},
    {"baseline", &Settings::baseline, "report findings not in file", true},
    {"writebaseline", &Settings::writebaseline, "write findings to file", true},
};

constexpr int significant_chars = 3;

// The first three characters of the option name decide; shorter text never matches.
bool matches(const char *text, const char *name) {
    for (int i = 0; i < significant_chars; i++) {
        if (text[i] == '\0' || text[i] != name[i]) return false;
    }
    return true;
}

// Debug rows are shown in the help listing only while -debug is on.
bool passes_filter(const char *help) {
    return settings.debug || std::strncmp(help, "debug", 5) != 0;
}

// The value of -name=value: the text after the first '=' from the fifth
// character on, or null when there is none.
const char *setting_value(const char *arg) {
    if (std::strlen(arg) < 4) return nullptr;
    const char *eq = std::strchr(arg + 4, '=');
    return eq ? eq + 1 : nullptr;
}

}  // namespace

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
        if (value < 100000000000LL) value = value * 10 + (*p - '0');
        p++;
    }
    if (negative) value = -value;
    long long stored = value;
    if (stored < minimum) stored = minimum;
    if (stored > maximum) stored = maximum;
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
    const char *name = arg + 1;
    for (const SwitchRow &row : switch_table) {
        if (matches(name, row.name)) {
            *value = 1;
            return &row;
        }
    }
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

int switch_effect(const char *arg, int16_t Settings::*variable) {
    int16_t value;
    const SwitchRow *row = find_switch(arg, &value);
    return row != nullptr && row->variable == variable ? value : -1;
}

void parse_switch(const char *arg) {
    const char *name = arg + 1;
    int16_t on;
    if (const SwitchRow *row = find_switch(arg, &on)) {
        settings.*row->variable = on;
        return;
    }
    for (const NumericRow &row : numeric_table) {
        if (matches(name, row.name)) {
            const char *value = setting_value(arg);
            if (parse_int_setting(value ? value : "", &(settings.*row.variable), row.name, row.minimum,
                                  row.maximum) != 0) {
                print_stderr("Setting garbled: %s: ignored\n", arg);
            }
            return;
        }
    }
    for (const StringRow &row : string_table) {
        if (matches(name, row.name)) {
            if (row.whole_run) return;
            const char *value = setting_value(arg);
            if (value == nullptr) {
                print_stderr("String setting missing: %s: ignored\n", arg);
            } else {
                settings.*row.variable = value;
                if (row.variable == &Settings::output) settings.output_pending = true;
            }
            return;
        }
    }
    print_stderr("\nUnknown commandline switch: %s\n", arg);
}

void apply_run_settings(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        int16_t unused;
        if (arg[0] != '-' || find_switch(arg, &unused) != nullptr) continue;
        for (const StringRow &row : string_table) {
            if (!row.whole_run || !matches(arg + 1, row.name)) continue;
            const char *value = setting_value(arg);
            if (value == nullptr)
                print_stderr("String setting missing: %s: ignored\n", arg);
            else
                settings.*row.variable = value;
        }
    }
}

void make_env_name(char *buffer, const char *name) {
    constexpr size_t buffer_size = 32;
    std::snprintf(buffer, buffer_size, "LINTARO_%s", name);
    for (char *p = buffer + 8; *p; p++) {
        if (std::islower(static_cast<unsigned char>(*p))) *p = static_cast<char>(std::toupper(*p));
    }
}

void apply_env_settings() {
    char env_name[32];
    for (const SwitchRow &row : switch_table) {
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value == nullptr) continue;
        bool off = std::strcmp(value, "0") == 0 || std::strcmp(value, "NO") == 0;
        settings.*row.variable = off ? 0 : 1;
    }
    for (const NumericRow &row : numeric_table) {
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value == nullptr) continue;
        if (parse_int_setting(value, &(settings.*row.variable), row.name, row.minimum, row.maximum) != 0) {
            print_stderr("Env setting garbled: %s=%s: ignored\n", env_name, value);
        }
    }
    for (const StringRow &row : string_table) {
        make_env_name(env_name, row.name);
        const char *value = std::getenv(env_name);
        if (value == nullptr) continue;
        settings.*row.variable = value;
        if (row.variable == &Settings::output) settings.output_pending = true;
    }
}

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
}

void open_listing_file(const char *name) {
    settings.output_pending = false;
    if (name == nullptr || *name == '\0') return;
    char *full = add_default_extension(name, ".lis");
    // The listing file is opened for writing, which empties it: never one
    // of the files the run reads or writes otherwise, nor the one in use.
    if (is_report_name(full)) return;
    if (is_run_file(full)) {
        print_stderr("\nCannot open %s for output: the run reads or writes that file\n", full);
        return;
    }
    FILE *f = std::fopen(full, "w");
    if (f == nullptr) {
        print_stderr("\nCannot open %s for output\n", full);
        return;
    }
    print_stderr("\nOutput sent to file %s\n", full);
    switch_report_stream(f, full);
}
