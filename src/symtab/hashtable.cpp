// The symbol table's resets of the identifier hash table.
#include "symtab/hashtable.h"
#include "context/settings.h"
#include "lexer/token.h"
#include "symtab/interface_records.h"
#include "symtab/local_symbols.h"
#include "symtab/token_lists.h"

namespace {

// The hash table holds only the global symbols, with no local links.
void rebuild_from_globals() {
    names.generation++;
    names.sixchar_hashing = settings.sixchar != 0;
    names.touched.clear();
    if (names.growing) {
        for (uint16_t slot : names.occupied) clear_slot(names.slots[slot]);
        names.occupied.clear();
    } else {
        for (uint32_t i = 0; i < names.slot_count; i++) clear_slot(names.slots[i]);
    }
    names.tombstones = 0;
    names.live = 0;
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        GlobalSymbol &g = symbols.global[i];
        const uint16_t slot = find_slot(g.name);
        note_occupied(slot);
        HashEntry &e = names.slots[slot];
        if (slot_is_free(e)) names.live++;
        e.name = g.name;
        if (g.storage_class == class_common)
            e.Cglob = &g;
        else
            e.glob = &g;
    }
}

// With tables that grow, a module's reset visits only the slots it used: a
// slot of a global symbol loses its local links and takes the global copy
// of its name; any other becomes a tombstone. Once tombstones make up a
// quarter of the table it is rebuilt, which keeps probing short and costs
// no more than the names that left them.
void reset_used_slots() {
    for (uint16_t slot : names.touched) {
        HashEntry &e = names.slots[slot];
        if (slot_is_free(e)) continue;
        if (e.glob != nullptr || e.Cglob != nullptr) {
            e.name = e.glob != nullptr ? e.glob->name : e.Cglob->name;
            e.loc = nullptr;
            e.Cloc = nullptr;
        } else {
            clear_slot(e);
            e.name = tombstone_name;
            names.tombstones++;
            names.live--;
        }
    }
    names.touched.clear();
    if (names.tombstones > names.slot_count / 4) rebuild_from_globals();
}

}  // namespace

void enter_fixed_name(Token *token, const char *text) {
    uint16_t slot = find_slot(text);
    HashEntry &e = names.slots[slot];
    if (slot_is_free(e)) {
        occupy_slot(slot);
        e.name = text;
        e.loc = nullptr;
        e.glob = nullptr;
        e.Cloc = nullptr;
        e.Cglob = nullptr;
    }
    token->tclass = tok_identifier;
    token->value.integer = static_cast<int16_t>(slot);
}

void begin_module_tables() {
    names.generation++;
    reset_local_symbols();
    reset_token_space();
    reset_reference_records();
    names.local_string_top = 0;
    if (names.growing) {
        reuse_local_names();
        reset_used_slots();
    } else {
        rebuild_from_globals();
    }
    reset_implicit_types();
}

void prepare_names_for_file() {
    if (names.sixchar_hashing != (settings.sixchar != 0)) rebuild_from_globals();
}

void enable_growing_tables() {
    if (names.growing) return;
    grow_name_table();
    symbols.max_local = UINT32_MAX;
    symbols.max_global = UINT32_MAX;
    token_lists.max_count = UINT32_MAX;
    // Names already in the local part of the shared space stay where they
    // are until the next module; the hash table takes the global ones now.
    rebuild_from_globals();
}
