// The run driver: start-up, the argument loop, per-file totals, end of run.
#include "driver/driver.h"
#include "config/config_file.h"
#include "context/baseline.h"
#include "context/file_names.h"
#include "context/file_output.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "context/source_texts.h"
#include "context/suppressions.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "limits.h"
#include "global/common_checks.h"
#include "global/subprogram_checks.h"
#include "module/module_report.h"
#include "parser/parser.h"
#include "preprocess/preprocessor.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "renderers/machine_formats.h"
#include "symtab/hashtable.h"
#include "symtab/intrinsics.h"
#include "symtab/local_symbols.h"
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>

// doc/messages.md, compiled in at build time.
extern const char messages_doc[];

namespace {

const char *const banner_text = "LINTARO Version 2.4 August 1991";
const char *const version_text = "lintaro 2.4\n";
const char *const version_number = "2.4";
const char *const usage_text =
    "Usage: lintaro [switch | setting | file]...\n"
    "Check Fortran 77 source files (fixed form, default extension .f) and\n"
    "project files (.prj); with no file, check standard input.\n"
    "\n"
    "  -name, -noname     turn a switch on or off (-f77, -usage, -list, ...)\n"
    "  -name=value        a setting (-columns=80, -novice=3, -output=run)\n"
    "  ?                  list every switch and setting with its value\n"
    "  --help             print this text\n"
    "  --version          print the version\n"
    "  --explain CODE     explain a message code (S001, ...), see doc/messages.md\n"
    "  --lsp              serve the Language Server Protocol on standard input\n"
    "\n"
    "Switches and settings apply to the files named after them; the first\n"
    "three characters of a name decide. Each can also be set in the\n"
    "environment as LINTARO_NAME. Exit status: 0 after a complete run,\n"
    "1 after a fatal condition, 2 under -status when anything was reported.\n"
    "See lintaro(1).\n";

// The entry of a code in doc/messages.md: its heading and the lines up to
// the next heading, without the blank lines between them; empty when the
// document has no entry for it.
std::string_view explanation_of(const char *code) {
    const std::string_view doc = messages_doc;
    const std::string heading = std::string("\n## ") + code + " ";
    size_t start = doc.find(heading);
    if (start == std::string_view::npos) return {};
    start++;
    size_t end = doc.find("\n## ", start);
    if (end == std::string_view::npos) end = doc.size();
    while (end > start && doc[end - 1] == '\n') end--;
    return doc.substr(start, end - start);
}

// --explain CODE prints the code's entry; a code is matched whatever its
// case. Every catalogue row has an entry, which a test keeps so; the row's
// own text and summary stand in should one be missing.
[[noreturn]] void explain_code(const char *arg) {
    if (arg == nullptr || *arg == '\0') fatal("lintaro: --explain needs a message code, such as S001\n");
    std::string code = arg;
    for (char &c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const CatalogueRow *row = find_catalogue_code(code.c_str());
    if (row == nullptr) fatal("lintaro: unknown message code: %s\n", arg);
    const std::string_view entry = explanation_of(row->code);
    if (entry.empty())
        std::printf("%s: %s\n\n%s\n", row->code, row->text, row->summary);
    else
        std::printf("%.*s\n", static_cast<int>(entry.size()), entry.data());
    outputs.stdout_written = true;
    check_report_streams();
    std::exit(exit_status());
}

// --help, --version and --explain answer on standard output, before
// anything else.
void answer_gnu_options(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        bool help = std::strcmp(argv[i], "--help") == 0;
        if (help || std::strcmp(argv[i], "--version") == 0) {
            std::fputs(help ? usage_text : version_text, stdout);
            outputs.stdout_written = true;
            check_report_streams();
            std::exit(exit_status());
        }
        if (std::strcmp(argv[i], "--explain") == 0) explain_code(i + 1 < argc ? argv[i + 1] : nullptr);
        if (std::strncmp(argv[i], "--explain=", 10) == 0) explain_code(argv[i] + 10);
    }
}
const char *const source_extension = ".f";
const char *const project_extension = ".prj";
const char *const stdin_project_name = "lintaro.prj";
const char *const stdin_name = "std_input";

// Looks at the flag on each call, so compute_spaced_output has to run before the text is printed.
const char *spacing() { return run.spaced_output ? "\n" : ""; }

void print_banner() {
    if (run.list_file == stdout) outputs.stdout_written = true;
    if (machine_messages()) return;
    std::fprintf(run.list_file, "%s%s%s", spacing(), banner_text, spacing());
}

// In a machine format the report holds the findings alone: no listing, no
// symbol tables, no spacing.
void compute_spaced_output() {
    if (machine_messages()) {
        settings.list = 0;
        settings.symtab = 0;
    }
    run.spaced_output = !machine_messages() && (settings.verbose || settings.list || settings.symtab);
}

// A file that cannot be opened: said on standard error, and a finding of
// the run.
void report_unopened_file(const char *name, const char *reason) {
    if (reason != nullptr)
        print_stderr("Cannot open file %s: %s\n", name, reason);
    else
        print_stderr("Cannot open file %s\n", name);
    run.findings++;
    if (reason != nullptr)
        report_file_message(MessageId::cannot_open_file, name, {}, format_text("Cannot open file %s: %s", name, reason).c_str());
    else
        report_file_message(MessageId::cannot_open_file, name, {name});
}

void report_unopened_project(const char *name) {
    print_stderr("\nCannot open %s for output\n", name);
    run.findings++;
    report_file_message(MessageId::cannot_open_project_output, name, {name});
}

// A directory opens as a stream on some systems but holds no text; it is
// refused like a missing file. A text held in memory stands for its file.
FILE *open_for_reading(const char *name) {
    if (FILE *held = open_source_text(name)) return held;
    struct stat info;
    if (stat(name, &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
    return std::fopen(name, "r");
}

// The source file of an argument. An argument without an extension that
// names a pipe or FIFO and has no source file beside it is read as it is:
// that is how a shell passes a process's output, <(cat prog.f).
FILE *open_source(const char *source_name, const char *arg, const char **opened_name) {
    *opened_name = source_name;
    FILE *stream = open_for_reading(source_name);
    struct stat info;
    if (stream == nullptr && source_name != arg && stat(arg, &info) == 0 && S_ISFIFO(info.st_mode)) {
        stream = std::fopen(arg, "r");
        if (stream != nullptr) *opened_name = arg;
    }
    return stream;
}

// The file the report is written to is never read: the run would read its
// own report, or one that emptied the file when it was opened.
bool refused_as_report(FILE *stream, const char *name) {
    if (!is_report_file(fileno(stream))) return false;
    report_unopened_file(name, "it is the report file");
    std::fclose(stream);
    return true;
}

// Each file argument's names, with the project switch followed through the
// arguments, for the test of the output setting.
void collect_run_files(int argc, char **argv) {
    bool project = settings.project;
    bool file_arguments = false;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        if (arg[0] == '-') {
            int effect = switch_effect(arg, &Settings::project);
            if (effect >= 0) project = effect == 1;
            continue;
        }
        file_arguments = true;
        if (std::strcmp(arg, "?") == 0) continue;
        char *source_name = add_default_extension(arg, source_extension);
        add_run_file(source_name);
        // The project file is written in project mode, and may be read for
        // an argument without an extension.
        if (project || source_name != arg) add_run_file(replace_extension(arg, project_extension));
    }
    // With no file argument standard input is read, after the listing file
    // has been opened.
    if (!file_arguments) {
        outputs.reads_standard_input = true;
        if (project) add_run_file(stdin_project_name);
    }
}

// No preprocessor can be run: said, and the file is not checked.
void report_missing_cpp(const char *name) {
    print_stderr("Cannot preprocess file %s: cpp is not installed (install the Debian package cpp)\n", name);
    run.findings++;
    report_file_message(MessageId::cpp_not_installed, name, {name});
}

// Puts the preprocessed text of the file in place of run.input_file (null
// for standard input, which cpp then reads itself). False when no
// preprocessor could be run.
bool preprocess_input(const char *path, const char *file_name, PreprocessedSource *pre) {
    *pre = preprocess_file(path, file_name);
    if (pre->not_installed) {
        report_missing_cpp(file_name);
        return false;
    }
    if (run.input_file != nullptr && run.input_file != stdin) std::fclose(run.input_file);
    run.input_file = pre->stream;
    return true;
}

// Checks one file argument (a source or a project file).
void process_file_argument(const char *arg) {
    char *source_name = add_default_extension(arg, source_extension);
    char *project_name = replace_extension(arg, project_extension);
    const char *file_name = source_name;
    run.project_file = nullptr;

    if (settings.project) {
        if (ends_with_nocase(source_name, project_extension)) {
            print_stderr("Input from %s disallowed in project mode\n", source_name);
            run.findings++;
            report_file_message(MessageId::project_input_disallowed, source_name, {source_name});
            return;
        }
        run.input_file = open_source(source_name, arg, &file_name);
        if (run.input_file == nullptr) {
            report_unopened_file(source_name, nullptr);
            return;
        }
        if (refused_as_report(run.input_file, file_name)) return;
        run.project_file = open_project_output(project_name);
        run.project_input = false;
    } else {
        run.input_file = nullptr;
        if (std::strcmp(source_name, arg) != 0) {
            run.input_file = open_for_reading(project_name);
            if (run.input_file != nullptr) {
                if (refused_as_report(run.input_file, project_name)) return;
                run.project_input = true;
                file_name = project_name;
            }
        }
        if (run.input_file == nullptr) {
            run.input_file = open_source(source_name, arg, &file_name);
            if (run.input_file == nullptr) {
                report_unopened_file(source_name, nullptr);
                return;
            }
            if (refused_as_report(run.input_file, file_name)) return;
            run.project_input = ends_with_nocase(file_name, project_extension);
        }
    }

    PreprocessedSource pre{};
    const bool preprocessed =
        !run.project_input && wants_preprocessing(file_name) && preprocessing_changes(file_name);
    if (preprocessed && !preprocess_input(file_name, file_name, &pre)) {
        std::fclose(run.input_file);
        run.input_file = nullptr;
        if (run.project_file != nullptr) abandon_project_output();
        run.project_file = nullptr;
        return;
    }

    if ((settings.verbose || !run.project_input) && !machine_messages())
        std::fprintf(run.list_file, "\nFile %s:%s", file_name, spacing());
    if (settings.project) {
        if (run.project_file == nullptr) {
            report_unopened_project(project_name);
        } else if (settings.verbose)
            print_stderr("\nProject file is %s\n", project_name);
    }

    prepare_names_for_file();
    if (run.project_input) {
        read_project_file(run.input_file);
    } else {
        check_source_file(file_name, preprocessed ? &pre.errors : nullptr);
    }
    std::fclose(run.input_file);
    run.input_file = nullptr;
}

// The no-file case: standard input is checked as one file, unless it was
// closed when the run began or is the report file itself.
void check_standard_input() {
    if (outputs.stdin_closed) {
        report_read_error(stdin_name, EBADF);
        return;
    }
    if (is_report_file(0)) {
        report_unopened_file(stdin_name, "it is the report file");
        return;
    }
    if (settings.project) {
        run.project_file = open_project_output(stdin_project_name);
        if (run.project_file == nullptr) {
            report_unopened_project(stdin_project_name);
        } else if (settings.verbose) {
            print_stderr("\nProject file is %s\n", stdin_project_name);
        }
    }
    if (settings.growtables) enable_growing_tables();
    run.input_file = stdin;
    run.project_input = false;
    PreprocessedSource pre{};
    if (settings.cpp) {
        if (!preprocess_input(nullptr, stdin_name, &pre)) {
            if (run.project_file != nullptr) abandon_project_output();
            run.project_file = nullptr;
            return;
        }
    }
    check_source_file(stdin_name, settings.cpp ? &pre.errors : nullptr);
    if (run.input_file != stdin) std::fclose(run.input_file);
}

// The baseline to write is never a file the run checks, and neither it nor
// the one read may become the listing file; the one read is read now, so
// that a file that is no baseline ends the run before any file is checked.
void open_baselines() {
    if (settings.writebaseline != nullptr) {
        if (*settings.writebaseline == '\0' || is_run_file(settings.writebaseline))
            fatal("Cannot write baseline %s: the run reads or writes that file\n", settings.writebaseline);
        add_run_file(settings.writebaseline);
    }
    if (settings.baseline != nullptr) {
        add_run_file(settings.baseline);
        read_baseline(settings.baseline);
    }
}

}  // namespace

// The preprocessor's errors, each at its file and line, before the file's
// own messages. No source line is listed with them: the reader holds none
// of the file yet.
static void report_preprocessor_errors(const std::vector<PreprocessorError> &errors) {
    const SourceHooks saved = source_hooks;
    source_hooks.list_up_to = [](uint16_t) { return 0; };
    for (const PreprocessorError &e : errors)
        report_message_at(MessageId::preprocessor_error, e.file, e.file != run.top_file_name, e.line,
                          {e.text.c_str()});
    source_hooks = saved;
}

void check_source_file(const char *name, const std::vector<PreprocessorError> *cpp_errors) {
    prepare_names_for_file();
    current_file_name = name;
    run.top_file_name = name;
    if (cpp_errors != nullptr) report_preprocessor_errors(*cpp_errors);
    start_source(cpp_errors != nullptr);
    reset_parser_state();
    parse_file();
    finish_parse();
    finish_source();
    if (run.project_file != nullptr) {
        write_project_file(run.project_file);
        commit_project_output();
        run.project_file = nullptr;
    }
    report_file_totals(name);
}

void report_file_totals(const char *name) {
    FILE *out = run.list_file;
    if (machine_messages()) {
        if (settings.portability && reader.tab_count != 0 &&
            is_reported(MessageId::file_contains_tabs, name, 0, nullptr, {})) {
            run.findings++;
            Finding f = report_finding(MessageId::file_contains_tabs, name, 0, nullptr);
            f.text = catalogue_row(MessageId::file_contains_tabs).text;
            emit_report_finding(f);
        }
        run.error_count = 0;
        run.warning_count = 0;
        return;
    }
    if (run.spaced_output) std::fprintf(out, "\n");
    if (settings.portability && reader.tab_count != 0 && is_reported(MessageId::file_contains_tabs, name, 0, nullptr, {})) {
        run.warning_count++;
        run.findings++;
        if (one_line_messages())
            std::fprintf(out, "\n%s: warning: file contains tabs.  May not be portable. [%s]", name,
                         catalogue_row(MessageId::file_contains_tabs).code);
        else
            std::fprintf(out, "\n Warning: file contains tabs.  May not be portable.\n");
    }
    if (run.spaced_output || run.error_count != 0)
        std::fprintf(out, "\n %u syntax error%s detected in file %s", run.error_count,
                     run.error_count == 1 ? "" : "s", name);
    if (run.warning_count != 0)
        std::fprintf(out, "\n %u warning%s issued in file %s", run.warning_count,
                     run.warning_count == 1 ? "" : "s", name);
    if (run.spaced_output) std::fprintf(out, "\n");
    run.error_count = 0;
    run.warning_count = 0;
}

void finish_run() {
    check_common_blocks();
    check_subprograms();
    if (settings.unusedignore) report_unused_suppressions();
}

void print_resource_usage() {
    FILE *out = run.list_file;
    // The global figures are those at the end of the run, which also covers
    // a run that only read project files. Tables that grow report the sizes
    // they reached as their capacities.
    unsigned long local_names_high = symbol_usage.local_names_high;
    unsigned long global_names = static_cast<unsigned long>(global_name_bytes());
    unsigned long local_symbols_high = symbol_usage.local_symbols_high, global_symbols = symbols.global.count;
    unsigned long token_space_high = symbol_usage.token_space_high;
    // Growing tables have no fixed capacity, so the figure used is also shown as available: 300
    // local and 200 global characters are reported out of 500.
    bool grown = names.growing;
    std::fprintf(out, "\nMax namestring space used = %lu local, %lu global out of %lu chars", local_names_high,
                 global_names, grown ? local_names_high + global_names : static_cast<unsigned long>(string_space_size));
    std::fprintf(out, "\nMax local symbols used =  %lu out of %lu available", local_symbols_high,
                 grown ? local_symbols_high : static_cast<unsigned long>(max_local_symbols));
    std::fprintf(out, "\nMax global symbols used = %lu out of %lu available", global_symbols,
                 grown ? global_symbols : static_cast<unsigned long>(max_global_symbols));
    std::fprintf(out, "\nMax tokenlist space used = %lu out of %lu available", token_space_high,
                 grown ? token_space_high : static_cast<unsigned long>(token_space_size));
    std::fprintf(out, "\nIdentifier hashtable size = %6lu", static_cast<unsigned long>(names.slot_count));
    std::fprintf(out, "\nKeyword hashtable size = %6lu", static_cast<unsigned long>(keyword_slots));
    std::fprintf(out, "\nIntrinsic function hashtable size=%6lu, clash count=%lu",
                 static_cast<unsigned long>(intrinsic_slots), static_cast<unsigned long>(run.intrinsic_clashes));
    std::fprintf(out, "\n\n");
}

namespace {

// The run of the arguments; take_finding, when given, takes the findings
// of the machine format in place of its renderer.
int run_arguments(int argc, char **argv, void (*take_finding)(const Finding &f)) {
    hold_standard_streams();
    connect_reader_to_messages();
    connect_machine_renderers(version_number);
    if (take_finding != nullptr) finding_renderer.render = take_finding;
    connect_module_wrap_up();
    run.list_file = stdout;
    answer_gnu_options(argc, argv);
    run.project_file = nullptr;
    run.error_count = run.warning_count = 0;

    load_config_file(argc, argv);
    apply_env_settings();
    apply_run_settings(argc, argv);
    collect_run_files(argc, argv);
    open_baselines();
    build_keyword_table();
    run.intrinsic_clashes = init_intrinsic_hash();
    reset_global_string_space();
    begin_module_tables();

    int file_arguments = 0;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        if (arg[0] == '-') {
            parse_switch(arg);
            continue;
        }
        // A file's overrides from the configuration file hold for it alone.
        const Settings before = settings;
        const bool overridden =
            std::strcmp(arg, "?") != 0 && apply_file_overrides(add_default_extension(arg, source_extension));
        compute_spaced_output();
        if (settings.output_pending) open_listing_file(settings.output);
        if (file_arguments == 0) print_banner();
        file_arguments++;
        if (std::strcmp(arg, "?") == 0) {
            print_help();
            continue;
        }
        if (settings.growtables) enable_growing_tables();
        update_selection();
        process_file_argument(arg);
        if (overridden) {
            // The listing file opened for this file stays opened.
            const bool pending = settings.output_pending;
            settings = before;
            settings.output_pending = pending;
        }
    }

    if (file_arguments == 0) {
        compute_spaced_output();
        print_banner();
        if (settings.output_pending) open_listing_file(settings.output);
        update_selection();
        check_standard_input();
    }

    finish_run();
    if (settings.writebaseline != nullptr) write_baseline(settings.writebaseline);
    if (finding_renderer.finish != nullptr) finding_renderer.finish();
    if (!machine_messages()) {
        std::fprintf(run.list_file, "\n");
        if (settings.resources) print_resource_usage();
    }
    check_report_streams();
    return exit_status();
}

}  // namespace

int run_main(int argc, char **argv) { std::exit(run_arguments(argc, argv, nullptr)); }

int run_for_findings(int argc, char **argv, void (*take_finding)(const Finding &f)) {
    return run_arguments(argc, argv, take_finding);
}
