// The developers' printouts of the hash table and of the global symbol
// table with its interface records, at the end of each module.
#include "symtab/dumps.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "symtab/interface_records.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include <cstdio>

namespace {

// Reduces a flag to 0 or 1 wherever its bit lies, so that the printed columns stay one digit wide.
int bit(uint16_t flags, uint16_t mask) { return (flags & mask) != 0 ? 1 : 0; }

// The element count above the dimension bits is a sign-extended number.
long signed_element_count(uint32_t dims_size) { return static_cast<long>(static_cast<int32_t>(dims_size) >> 4); }

// Prints one line per occupied slot, led by the slot number. A link appears only when it is set,
// and its number is the index field of the linked entry, not a slot.
void dump_hashtable() {
    FILE *out = run.list_file;
    std::fprintf(out, "\n\nContents of hashtable\n");
    for (unsigned i = 0; i < names.slot_count; i++) {
        const HashEntry &s = names.slots[i];
        if (slot_is_free(s)) continue;
        std::fprintf(out, "\n%4d %s", static_cast<int>(i), s.name);
        if (s.loc != nullptr) std::fprintf(out, " loc %d", static_cast<int>(s.loc->index));
        if (s.glob != nullptr) std::fprintf(out, " glob %d", static_cast<int>(s.glob->index));
        if (s.Cloc != nullptr) std::fprintf(out, " Cloc %d", static_cast<int>(s.Cloc->index));
        if (s.Cglob != nullptr) std::fprintf(out, " Cglob %d", static_cast<int>(s.Cglob->index));
    }
}

void dump_global_table() {
    FILE *out = run.list_file;
    std::fprintf(out, "\n\nContents of global symbol table");
    // These column titles stand in the order of the bit() arguments below; a flag added or moved
    // there needs the same change here and in the row's format string.
    std::fprintf(out, "\n i name type u s asg ubs cumd lbmd ary com ent par arg ext int invf dex");
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        uint16_t f = g.flags;
        // The type column packs two values in one byte, the storage class above the low four bits:
        // type 3 with class 2 gives 3 + 32 = 35, printed as 0x23.
        std::fprintf(out, "\n%4d %s 0x%x %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", static_cast<int>(g.index),
                     g.name, static_cast<unsigned>(g.type + 16 * g.storage_class) & 0xFF, bit(f, sym::used),
                     bit(f, sym::set), bit(f, sym::assigned), bit(f, sym::used_before_set),
                     bit(f, sym::current_module), bit(f, sym::library_module), bit(f, sym::array),
                     bit(f, sym::in_common), bit(f, sym::entry), bit(f, sym::parameter), bit(f, sym::argument),
                     bit(f, sym::external), bit(f, sym::intrinsic), bit(f, sym::invoked_as_function),
                     bit(f, sym::declared_external));
        // The storage class decides which list is followed: argument lists for a subprogram,
        // variable lists for a common block. An entry of another class prints its row alone.
        if (g.storage_class == class_subprog)
            for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next) dump_arg_list(*h);
        else if (g.storage_class == class_common)
            for (const CommonListHeader *h = g.common_lists; h != nullptr; h = h->next) dump_common_list(*h);
    }
}

}  // namespace

void dump_tables() {
    // There is no dump of the local table; asking for one turns off all of
    // this module's dumps.
    if (settings.local) {
        std::fprintf(run.list_file, "\n Debugging of local symbol table disabled");
        return;
    }
    // The two switches are independent. With both on, the hash table comes first, and its glob and
    // Cglob numbers can be looked up in the first column of the global table after it.
    if (settings.hashtable) dump_hashtable();
    if (settings.global) dump_global_table();
}

void dump_arg_list(const ArgListHeader &h) {
    FILE *out = run.list_file;
    // A record without a module or file prints an empty string, since a null pointer must not
    // reach %s.
    std::fprintf(out, "\nArg array ref in module %s file %s line %u:", module_name(h.module),
                 h.file != nullptr ? h.file : "", static_cast<unsigned>(h.line));
    std::fprintf(out, "\n\tdef%d call%d ext%d arg%d", bit(h.flags, hdr::definition), bit(h.flags, hdr::call),
                 bit(h.flags, hdr::external_decl), bit(h.flags, hdr::passed_as_arg));
    // An EXTERNAL declaration or a passing as an argument prints (Empty) whatever its count says.
    // So does a definition or call without arguments, so the flags printed above are needed to
    // tell these cases apart.
    if ((h.flags & (hdr::external_decl | hdr::passed_as_arg)) != 0 || h.arg_count == 0 || h.args == nullptr) {
        std::fprintf(out, "\n(Empty)");
        return;
    }
    // Elements are stored from 0 but numbered from 1, as argument positions.
    for (uint32_t k = 0; k < h.arg_count; k++) {
        const ArgListElement &a = h.args[k];
        uint16_t f = a.flags;
        std::fprintf(out, "\n\t%d %s: lv%d st%d as%d ub%d ar%d ae%d ex%d", static_cast<int>(k + 1),
                     type_name(packed_class(a)), bit(f, arg::lvalue), bit(f, arg::set), bit(f, arg::assigned),
                     bit(f, arg::used_before_set), bit(f, arg::array), bit(f, arg::array_element),
                     bit(f, arg::declared_external));
        // The array flag, not the dimension word, decides whether sizes are printed, because a
        // scalar name also has a nonzero word, 16. For two dimensions and 50 elements the word is
        // 2 + 16 * 50 = 802, and 802 >> 4 gives back 50.
        if (f & arg::array)
            std::fprintf(out, "(%ld,%ld)", static_cast<long>(dimension_count(a.dims_size)),
                         signed_element_count(a.dims_size));
        std::fprintf(out, ", ");
    }
}

// Writes the block's variables on one tabbed line in storage order. Neither the block's name nor
// the record's module and file are printed; the name stands in the table row above.
void dump_common_list(const CommonListHeader &h) {
    FILE *out = run.list_file;
    std::fprintf(out, "\n\t");
    if (h.var_count == 0 || h.vars == nullptr) {
        std::fprintf(out, "(Empty)");
        return;
    }
    for (uint32_t k = 0; k < h.var_count; k++) {
        const CommonListElement &v = h.vars[k];
        std::fprintf(out, "%s", type_name(packed_class(v)));
        // These elements carry no flags, so the word itself is tested. A scalar's 16 passes too
        // and shows an element count of 16 >> 4 = 1; only a zero word leaves the type name alone.
        if (v.dims_size != 0)
            std::fprintf(out, ":%ldD(%ld)", static_cast<long>(dimension_count(v.dims_size)),
                         signed_element_count(v.dims_size));
        std::fprintf(out, ", ");
    }
}
