// Project file reader: loads the file sections written by the writer into
// the global symbol table, as the module transfer would have built them.
// The input layer is its own, so that huge numbers and words of any length
// from a damaged file stay errors instead of undefined behaviour.
#include "project/project_reader.h"
#include "context/messages.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include <cstdlib>
#include <cstring>
#include <string>

ProjectReader project_reader;

void reset_project_reader() { project_reader = ProjectReader{}; }

namespace {

// Every number in the file is a 16-bit value, signed or unsigned.
constexpr int32_t number_min = -32768;
constexpr int32_t number_max = 65535;
// Counts of records and elements are signed 16-bit values that cannot be negative.
constexpr int32_t count_max = 32767;
constexpr int32_t class_max = class_label;
constexpr int32_t type_max = type_code_count - 1;
constexpr int32_t dims_max = 15;

// Words of a record, kept between records so that their buffers are reused.
struct Words {
    std::string name, module, file;
} words;

[[noreturn]] void read_error() {
    fatal("Oops-- error reading project file at line %d\n", static_cast<int>(project_reader.line));
}

int peek_char() {
    int c = std::getc(project_reader.stream);
    if (c != EOF) std::ungetc(c, project_reader.stream);
    return c;
}

// Consumes one character; every line end consumed counts, wherever it is.
void take_char() {
    if (std::getc(project_reader.stream) == '\n') project_reader.line++;
}

// White space within a line; a line end is not one of them.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool is_space(int c) { return is_blank(c) || c == '\n'; }

void skip_white_space() {
    while (is_space(peek_char())) take_char();
}

void skip_blanks() {
    while (is_blank(peek_char())) take_char();
}

// A literal piece; one that begins with a blank may be preceded by any white
// space, line ends included.
void expect(const char *piece) {
    if (*piece == ' ') {
        skip_white_space();
        piece++;
    }
    for (; *piece != '\0'; piece++) {
        if (peek_char() != static_cast<unsigned char>(*piece)) read_error();
        take_char();
    }
}

// An optional sign and decimal digits on the current line, checked against
// the range before it is narrowed by the caller.
int32_t read_number(int32_t min = number_min, int32_t max = number_max) {
    skip_blanks();
    bool negative = false;
    int c = peek_char();
    if (c == '+' || c == '-') {
        negative = c == '-';
        take_char();
        c = peek_char();
    }
    if (c < '0' || c > '9') read_error();
    int64_t value = 0;
    for (; c >= '0' && c <= '9'; c = peek_char()) {
        // Anything past the cap is out of range however many digits follow.
        if (value <= number_max) value = value * 10 + (c - '0');
        take_char();
    }
    if (negative) value = -value;
    if (value < min || value > max) read_error();
    return static_cast<int32_t>(value);
}

int32_t read_count() { return read_number(0, count_max); }

// One blank-delimited word on the current line, of any length.
void read_word(std::string &word) {
    skip_blanks();
    word.clear();
    for (int c = peek_char(); c != EOF && !is_space(c); c = peek_char()) {
        word.push_back(static_cast<char>(c));
        take_char();
    }
    if (word.empty()) read_error();
}

// The rest of the line and its line end, which must be there.
void skip_line() {
    for (;;) {
        int c = std::getc(project_reader.stream);
        if (c == EOF) read_error();
        if (c == '\n') break;
    }
    project_reader.line++;
}

char *copy_name(const char *text) {
    size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(n));
    if (copy == nullptr) fatal("Oops: Out of space for file name\n");
    std::memcpy(copy, text, n);
    return copy;
}

// A header's file name: the section's own name, the name stored last, or a
// new copy, so that runs of headers from one include file share one copy.
const char *stored_file_name(const char *file, const char *section) {
    if (std::strcmp(file, section) == 0) return section;
    if (std::strcmp(file, project_reader.last_file_name) == 0) return project_reader.last_file_name;
    project_reader.last_file_name = copy_name(file);
    return project_reader.last_file_name;
}

// The global entry of a subprogram name, made with the type given when new.
GlobalSymbol *subprogram_entry(const char *name, TypeCode type) {
    uint16_t slot = enter_identifier(name);
    GlobalSymbol *g = names.slots[slot].glob;
    return g != nullptr ? g : install_global(slot, type, class_subprog);
}

// The part an argument line and a variable line share: the position,
// which must be i + 1, the class, the type, and the dimension count and
// element count packed into one word.
void read_element(const char *keyword, uint32_t i, uint8_t &storage_class, uint8_t &type, uint32_t &dims_size) {
    expect(keyword);
    if (read_number() != static_cast<int32_t>(i + 1)) read_error();
    expect(" class");
    storage_class = static_cast<uint8_t>(read_number(0, class_max));
    expect(" type");
    type = static_cast<uint8_t>(read_number(0, type_max));
    expect(" dims");
    uint32_t dims = static_cast<uint32_t>(read_number(0, dims_max));
    expect(" size");
    uint32_t size = static_cast<uint16_t>(read_number());
    dims_size = size * 16 + dims;
}

void read_arguments(ArgListHeader &h) {
    for (uint32_t i = 0; i < h.arg_count; i++) {
        ArgListElement &a = h.args[i];
        read_element(" arg", i, a.storage_class, a.type, a.dims_size);
        expect(" flags");
        constexpr uint16_t bits[] = {arg::lvalue,   arg::set,           arg::assigned,         arg::used_before_set,
                                     arg::array,    arg::array_element, arg::declared_external};
        for (uint16_t b : bits)
            if (read_number() & 1) a.flags |= b;
        read_number();  // the eighth flag is not used
        skip_line();
    }
}

// Where a header stands: its module and file go to words, its line is
// returned.
uint16_t read_place() {
    expect(" module");
    read_word(words.module);
    expect(" file");
    read_word(words.file);
    expect(" line");
    return static_cast<uint16_t>(read_number());
}

// One header record after its kind word: the header line, the count line
// when there is one, and the argument lines.
void read_header(GlobalSymbol &g, const char *section) {
    skip_line();
    uint16_t line = read_place();
    expect(" class");
    uint8_t storage_class = static_cast<uint8_t>(read_number(0, class_max));
    expect(" type");
    uint8_t type = static_cast<uint8_t>(read_number(0, type_max));
    expect(" flags");
    uint16_t flags = 0;
    constexpr uint16_t bits[] = {hdr::definition, hdr::call, hdr::external_decl, hdr::passed_as_arg};
    for (uint16_t b : bits)
        if (read_number() & 1) flags |= b;
    skip_line();

    GlobalSymbol *m = subprogram_entry(words.module.c_str(), type_undf);
    uint32_t n = 0;
    // The same bits decide whether a count line follows and fill the header.
    if (flags & (hdr::definition | hdr::call)) {
        expect(" args");
        n = static_cast<uint32_t>(read_count());
        skip_line();
    }

    const char *failure = "Oops: Out of space for argument list\n";
    ArgListHeader *h = allocate_arg_header(failure);
    h->args = allocate_arg_elements(n, failure);
    h->arg_count = n;
    h->storage_class = storage_class;
    h->type = type;
    h->module = m;
    h->top_file = section;
    h->file = stored_file_name(words.file.c_str(), section);
    h->line = line;
    h->flags = flags;
    h->next = g.arg_lists;
    g.arg_lists = h;
    read_arguments(*h);
}

}  // namespace

void read_subprogram_record(const char *section, RecordForm form) {
    bool entry_form = form == RecordForm::entry;
    expect(entry_form ? " entry" : " external");
    read_word(words.name);
    expect(" class");
    read_number(0, class_max);  // the entry is a subprogram whatever it says
    expect(" type");
    TypeCode type = static_cast<TypeCode>(read_number(0, type_max));
    expect(" flags");
    int32_t f[8];
    for (int32_t &x : f) x = read_number();
    skip_line();

    GlobalSymbol &g = *subprogram_entry(words.name.c_str(), type);
    if (entry_form && settings.library) g.flags |= sym::library_module;
    // Usage merges into what the run already knows; nothing is cleared.
    if (f[0] != 0) g.flags |= sym::used;
    if (f[1] != 0) g.flags |= sym::set;
    if (f[2] != 0) g.flags |= sym::invoked_as_function;
    if (f[3] != 0) g.flags |= sym::declared_external;

    const char *kind = entry_form ? "defn" : "call";
    std::string &word = words.name;  // the entry's name is no longer needed
    for (;;) {
        skip_white_space();
        read_word(word);
        if (word != kind) {
            if (word != "end") read_error();
            skip_line();
            return;
        }
        read_header(g, section);
    }
}

void read_common_record(const char *section) {
    expect(" block");
    read_word(words.name);
    expect(" class");
    int32_t storage_class = read_number(0, class_max);
    expect(" type");
    int32_t type = read_number(0, type_max);
    // Anything else would enter the block in a subprogram's place.
    if (storage_class != class_common || type != type_comm) read_error();
    skip_line();
    uint16_t line = read_place();
    expect(" flags");
    uint16_t flags = static_cast<uint16_t>(read_number());
    skip_line();
    expect(" vars");
    uint32_t n = static_cast<uint32_t>(read_count());
    skip_line();

    uint16_t slot = enter_identifier(words.name.c_str());
    GlobalSymbol *g = names.slots[slot].Cglob;
    if (g == nullptr) g = install_global(slot, type_comm, class_common);

    const char *failure = "Oops: Out of space for common list\n";
    CommonListHeader *h = allocate_common_header(failure);
    h->vars = allocate_common_elements(n, failure);

    uint16_t mslot = enter_identifier(words.module.c_str());
    GlobalSymbol *m = names.slots[mslot].glob;
    if (m == nullptr) {
        print_stderr("\nWarning-- something's bogus in project file\n");
        m = install_global(mslot, type_undf, class_subprog);
    }

    h->var_count = n;
    h->flags = flags;
    h->line = line;
    h->module = m;
    h->top_file = section;
    h->file = stored_file_name(words.file.c_str(), section);
    h->next = g->common_lists;
    g->common_lists = h;

    for (uint32_t i = 0; i < n; i++) {
        CommonListElement &v = h->vars[i];
        read_element(" var", i, v.storage_class, v.type, v.dims_size);
        skip_line();
    }
}

void read_project_file(FILE *stream) {
    if (stream == nullptr) return;
    project_reader.stream = stream;
    project_reader.line = 1;
    for (;;) {
        // Blank lines between sections and at the end are not an error; the
        // end of the file here is the normal end of reading.
        skip_white_space();
        if (peek_char() == EOF) break;
        expect("file");
        read_word(words.name);
        const char *section = copy_name(words.name.c_str());
        skip_line();

        expect(" entries");
        int32_t entries = read_count();
        skip_line();
        for (int32_t i = 0; i < entries; i++) read_subprogram_record(section, RecordForm::entry);
        skip_line();

        expect(" externals");
        int32_t externals = read_count();
        skip_line();
        for (int32_t i = 0; i < externals; i++) read_subprogram_record(section, RecordForm::external);
        skip_line();

        expect(" comblocks");
        int32_t blocks = read_count();
        skip_line();
        for (int32_t i = 0; i < blocks; i++) read_common_record(section);
        skip_line();

        // Each section's names are held only until it is loaded, so joined
        // files do not run out of name space sooner than separate ones.
        begin_module_tables();
    }
    begin_module_tables();
    project_reader.stream = nullptr;
}
