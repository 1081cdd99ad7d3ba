// Project file writer: what the current top-level file contributed to the
// global symbol table, as the line records the reader takes back.
#include "project/project_writer.h"
#include "context/run_state.h"
#include "module/global_table.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include <cstdio>

namespace {

// The file keeps every number in 16 signed bits; wider fields are cut to
// their low half, which the reader takes back as unsigned.
int n16(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

// Yields 1 or 0 instead of the masked value, because the reader tests the lowest bit of header and
// argument flags; a raw mask of 4 would be taken back as clear.
int bit(uint16_t flags, uint16_t flag) { return (flags & flag) != 0 ? 1 : 0; }

// The headers made for the current top-level file lead each list, since the
// transfer prepends; identity of the name, not its text, tells them apart.
bool in_current_file(const ArgListHeader *h) { return h != nullptr && h->top_file == run.top_file_name; }

// At most one of the two is true, so a symbol is written under entries or under externals, not
// both. With neither, it is left out of the file.
struct Selection {
    bool defined;
    bool referenced;
};

Selection select_subprogram(const GlobalSymbol &g) {
    if (g.storage_class != class_subprog || g.arg_lists == nullptr) return {false, false};
    // A definition wins over references: a subprogram both defined and called in this file goes
    // under entries, where just its definition headers are written. One that has nothing but
    // EXTERNAL declarations here is in neither group.
    bool d = has_definition_in_file(g.arg_lists) != 0;
    return {d, !d && has_reference_in_file(g.arg_lists) != 0};
}

// Opens a record that write_subprogram_headers must close with its end line. The reader takes
// exactly eight flag numbers, so the zeros that pad the line have to stay.
void write_symbol_line(const GlobalSymbol &g, FILE *stream, RecordForm form) {
    std::fprintf(stream, form == RecordForm::entry ? " entry" : " external");
    std::fprintf(stream, " %s class %d type %d", g.name, n16(g.storage_class), n16(g.type));
    std::fprintf(stream, " flags %d %d %d %d %d %d %d %d\n", bit(g.flags, sym::used), bit(g.flags, sym::set),
                 bit(g.flags, sym::invoked_as_function), bit(g.flags, sym::declared_external),
                 bit(g.flags, sym::library_module), 0, 0, 0);
}

// The position counts from 1, and the reader stops with an error when it is not the element's
// index plus one, so arguments must be written in order and without gaps.
void write_argument(const ArgListElement &a, uint32_t position, FILE *stream) {
    // Only data arguments carry a shape worth comparing.
    bool shaped = a.storage_class == class_variable && (a.type <= type_holl || a.type == type_dcpx);
    // The reader packs the two numbers again as size * 16 + dims: dims 2 and size 100 become 1602.
    // Arguments without a shape give 0 for both.
    int dims = shaped ? n16(dimension_count(a.dims_size)) : 0;
    // An element count of 40000 is written as -25536 and comes back as 40000 through the reader's
    // unsigned cast. One of 70000 comes back as 4464, its low 16 bits.
    int size = shaped ? n16(element_count(a.dims_size)) : 0;
    std::fprintf(stream, " arg %d class %d type %d dims %d size %d", n16(position), n16(a.storage_class), n16(a.type),
                 dims, size);
    std::fprintf(stream, " flags %d %d %d %d %d %d %d %d\n", bit(a.flags, arg::lvalue), bit(a.flags, arg::set),
                 bit(a.flags, arg::assigned), bit(a.flags, arg::used_before_set), bit(a.flags, arg::array),
                 bit(a.flags, arg::array_element), bit(a.flags, arg::declared_external), 0);
}

void write_header(const ArgListHeader &h, FILE *stream) {
    // Whatever is no definition is headed "call", EXTERNAL declarations and passings included; the
    // flags on the next line tell them apart. The reader accepts just "defn" within an entry and
    // "call" within an external.
    std::fprintf(stream, (h.flags & hdr::definition) ? " defn\n" : " call\n");
    std::fprintf(stream, " module %s file %s line %d class %d type %d", module_name(h.module), h.file, n16(h.line),
                 n16(h.storage_class), n16(h.type));
    std::fprintf(stream, " flags %d %d %d %d\n", bit(h.flags, hdr::definition), bit(h.flags, hdr::call),
                 bit(h.flags, hdr::external_decl), bit(h.flags, hdr::passed_as_arg));
    // EXTERNAL declarations and passings have no argument list to write.
    if (!(h.flags & (hdr::definition | hdr::call))) return;
    // The reader decides by the same two flag bits whether this line follows, so the condition
    // above must change on both sides together.
    std::fprintf(stream, " args %d\n", n16(h.arg_count));
    for (uint32_t i = 0; i < h.arg_count; i++) write_argument(h.args[i], i + 1, stream);
}

// Looking at the first header is enough: newer declarations are put in front, so when the first is
// from another file, the current one declared nothing.
bool common_in_current_file(const GlobalSymbol &g) {
    return g.storage_class == class_common && g.common_lists != nullptr &&
           g.common_lists->top_file == run.top_file_name;
}

}  // namespace

int has_definition_in_file(const ArgListHeader *list) {
    // Stops at the first header of another file, so the cost depends on the current file's headers
    // and not on the length of the whole list.
    for (const ArgListHeader *h = list; in_current_file(h); h = h->next)
        if (h->flags & hdr::definition) return 1;
    return 0;
}

// An EXTERNAL declaration alone is no reference; the name must be called or passed as an argument.
int has_reference_in_file(const ArgListHeader *list) {
    for (const ArgListHeader *h = list; in_current_file(h); h = h->next)
        if (h->flags & (hdr::call | hdr::passed_as_arg)) return 1;
    return 0;
}

// Writes the current file's headers of one kind, newest first. The reader prepends each one it
// loads, so they end up in the opposite order in its list. The end line is written even when no
// header matched, since the reader looks for headers until it meets that word.
void write_subprogram_headers(const GlobalSymbol &g, FILE *stream, RecordForm form) {
    for (const ArgListHeader *h = g.arg_lists; in_current_file(h); h = h->next) {
        bool definition = (h->flags & hdr::definition) != 0;
        if (definition == (form == RecordForm::entry)) write_header(*h, stream);
    }
    std::fprintf(stream, " end\n");
}

// The block must have a declaration, as the list is dereferenced unchecked; write_project_file
// makes sure of it with common_in_current_file.
void write_common_block(const GlobalSymbol &g, FILE *stream) {
    // Only the newest declaration is written: the last module of the file
    // that declares the block.
    const CommonListHeader &c = *g.common_lists;
    std::fprintf(stream, " block %s class %d type %d\n", g.name, n16(g.storage_class), n16(g.type));
    std::fprintf(stream, " module %s file %s line %d flags %d\n", module_name(c.module), c.file, n16(c.line),
                 n16(c.flags));
    std::fprintf(stream, " vars %d\n", n16(c.var_count));
    for (uint32_t i = 0; i < c.var_count; i++) {
        const CommonListElement &v = c.vars[i];
        std::fprintf(stream, " var %d class %d type %d dims %d size %d\n", n16(i + 1), n16(v.storage_class),
                     n16(v.type), n16(dimension_count(v.dims_size)), n16(element_count(v.dims_size)));
    }
}

void write_project_file(FILE *stream) {
    if (stream == nullptr) return;
    std::fprintf(stream, "file %s\n", run.top_file_name);

    // The counts stand before the records in the file, so the table is gone through once to count
    // and again to write. Both passes must use select_subprogram, or the reader would look for too
    // many or too few records.
    uint32_t defined = 0, referenced = 0;
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        Selection s = select_subprogram(symbols.global[i]);
        defined += s.defined;
        referenced += s.referenced;
    }

    std::fprintf(stream, " entries %d\n", n16(defined));
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        if (!select_subprogram(g).defined) continue;
        write_symbol_line(g, stream, RecordForm::entry);
        write_subprogram_headers(g, stream, RecordForm::entry);
    }
    // This empty line is part of the format: after each group the reader drops one whole line,
    // which would otherwise be the next group's heading.
    std::fprintf(stream, "\n");

    std::fprintf(stream, " externals %d\n", n16(referenced));
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        if (!select_subprogram(g).referenced) continue;
        write_symbol_line(g, stream, RecordForm::external);
        write_subprogram_headers(g, stream, RecordForm::external);
    }
    std::fprintf(stream, "\n");

    uint32_t blocks = 0;
    for (uint32_t i = 0; i < symbols.global.count; i++) blocks += common_in_current_file(symbols.global[i]);
    std::fprintf(stream, " comblocks %d\n", n16(blocks));
    for (uint32_t i = 0; i < symbols.global.count; i++)
        if (common_in_current_file(symbols.global[i])) write_common_block(symbols.global[i], stream);
    std::fprintf(stream, "\n");
}
