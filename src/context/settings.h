// Switches, numeric settings and the output setting: built-in defaults, then
// LINTARO_ environment variables, then command-line arguments in order.
#pragma once
#include <cstdint>

// Where a value of the settings came from, for the "?" listing.
enum class OriginKind : uint8_t { builtin, file, environment, command_line };
struct ValueOrigin {
    OriginKind kind;
    const char *file;   // the configuration file, for a value from one
    unsigned line;
};
// One row for each switch and setting, in the order of the help listing.
constexpr int option_rows_max = 48;

// A macro for the preprocessor, NAME or NAME=VALUE, as given; the list
// holds the newest first and is never changed once made, so that a copy
// of the settings shares it.
struct MacroDefinition {
    const char *text;
    const MacroDefinition *next;
};

struct Settings {
    int16_t declare = 0;
    int16_t division = 0;
    int16_t external = 1;      // the switch named "extern"
    int16_t f77 = 0;
    int16_t library = 0;
    int16_t linebreak = 1;
    int16_t list = 0;
    int16_t portability = 0;
    int16_t project = 0;
    int16_t symtab = 0;
    int16_t sixchar = 0;
    int16_t usage = 1;
    int16_t verbose = 1;
    int16_t growtables = 0;    // tables grow as the program needs them
    int16_t status = 0;        // exit status 2 when anything was reported
    int16_t unusedignore = 0;  // report suppressions in the source that silence nothing
    int16_t dcomplex = 0;      // double complex type, its intrinsics and the bit intrinsics
    int16_t cpp = 0;           // every file goes through the C preprocessor, not only .F, .fpp and .FPP
    int16_t config = 1;        // lintaro.toml is read; holds for the whole run
    int16_t structure = 0;     // check labels, block structure and constant subscripts
    int16_t debug = 0;
    int16_t global = 0;
    int16_t grammar = 0;
    int16_t yydebug = 0;
    int16_t hashtable = 0;
    int16_t local = 0;
    int16_t resources = 0;
    int16_t tokens = 0;

    int16_t columns = 72;
    int16_t common = 3;
    int16_t novice = 1;

    const char *output = nullptr;
    const char *include = nullptr;   // directories searched for INCLUDE files, ':' between them
    const char *messages = nullptr;  // oneline, json, sarif or github; anything else is the classic report
    const char *ignore = nullptr;    // codes and prefixes of codes whose findings are not given
    const char *select = nullptr;    // when set, only the findings of these codes and prefixes are given
    // Both hold for the whole run, wherever the arguments give them.
    const char *baseline = nullptr;       // a baseline file: its findings are not given
    const char *writebaseline = nullptr;  // the file the run's findings are written to as a baseline
    const char *define = nullptr;    // the macros as the listing shows them, ',' between them
    const MacroDefinition *macros = nullptr;
    bool output_pending = false;
    ValueOrigin origins[option_rows_max] = {};
};
extern Settings settings;

enum class MessageFormat : uint8_t { classic, oneline, json, sarif, github };
MessageFormat message_format();
// The one-line message style is in force.
bool one_line_messages();
// A machine format is in force: the report stream holds the findings and
// nothing else, every position of a finding across files given.
bool machine_messages();
// Findings of the end-of-module and end-of-run reports are made one by one
// as records, not printed as the classic lists: one-line or machine format.
bool findings_as_records();

void reset_settings();
void apply_env_settings();
void parse_switch(const char *arg);
// Takes the settings that hold for the whole run from every argument, the
// last one given winning, before any file is checked; parse_switch then
// passes over them.
void apply_run_settings(int argc, char **argv);
// What the switch argument does to the given switch: 1 turns it on, 0 off,
// -1 when the argument names another switch or none.
int switch_effect(const char *arg, int16_t Settings::*variable);
int parse_int_setting(const char *text, int16_t *variable, const char *name, int minimum, int maximum);
void make_env_name(char *buffer, const char *name);
void print_help();
void open_listing_file(const char *name);

// The options by their full names, for a configuration file.
enum class OptionType : uint8_t { none, flag, number, text };
struct OptionInfo {
    OptionType type;
    int minimum, maximum;   // of a number
    bool list;              // a text that is a list: include, ignore, select, define
    bool whole_run;         // holds for the whole run, not for a file alone
};
OptionInfo find_option(const char *full_name);
void set_flag_option(const char *name, bool on, ValueOrigin origin);
void set_number_option(const char *name, int value, ValueOrigin origin);
// A list's items are joined as the option's own text joins them; macros
// are added to those of the same layer, and replace those of a lower one;
// split_macros takes a text of several, ',' between them.
void set_text_option(const char *name, const char *text, ValueOrigin origin, bool split_macros = false);
ValueOrigin option_origin(const char *name);
// The configuration file the run read, or null; the help listing then says
// where each value that is not built in came from.
extern const char *config_file_read;
