// Identifier hash table and the two-ended name string space.
#include "symtab/hashtable.h"
#include "driver/messages.h"
#include "driver/settings.h"
#include "lexer/token.h"
#include "module/global_table.h"
#include "parser/token_lists.h"
#include "symtab/local_symbols.h"
#include <cstring>

NameTables names;

static uint32_t hash_text_n(const char *text, size_t n) {
    uint32_t h = 0;
    for (size_t i = 0; i < n; i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; k++) {
            uint32_t byte = i + k < n ? static_cast<unsigned char>(text[i + k]) : 0;
            w |= byte << (24 - 8 * k);
        }
        h ^= w;
    }
    return h;
}

uint32_t hash_text(const char *text) { return hash_text_n(text, std::strlen(text)); }

uint32_t hash_name(const char *text) {
    size_t n = std::strlen(text);
    if (settings.sixchar && n > 6) n = 6;
    return hash_text_n(text, n);
}

uint16_t find_slot(const char *text) {
    uint32_t h = hash_name(text);
    // A larger build's string space could in principle hold more names than
    // there are slots; probing then stops after one full turn.
    for (unsigned probes = 0; probes < hash_slots; probes++) {
        uint16_t slot = static_cast<uint16_t>(h % hash_slots);
        const char *name = names.slots[slot].name;
        if (name == nullptr || std::strcmp(name, text) == 0) return slot;
        h = rehash(h);
    }
    fatal("\noops: out of hash table space\n");
}

uint16_t enter_identifier(const char *text) {
    uint16_t slot = find_slot(text);
    HashEntry &e = names.slots[slot];
    if (e.name == nullptr) {
        e.name = store_local_string(text);
        e.loc = nullptr;
        e.glob = nullptr;
        e.Cloc = nullptr;
        e.Cglob = nullptr;
    }
    return slot;
}

void enter_fixed_name(Token *token, const char *text) {
    uint16_t slot = find_slot(text);
    HashEntry &e = names.slots[slot];
    if (e.name == nullptr) {
        e.name = text;
        e.loc = nullptr;
        e.glob = nullptr;
        e.Cloc = nullptr;
        e.Cglob = nullptr;
    }
    token->tclass = tok_identifier;
    token->value.integer = static_cast<int16_t>(slot);
}

char *store_local_string(const char *text) {
    uint32_t length = static_cast<uint32_t>(std::strlen(text));
    uint32_t p = names.local_string_top;
    if (static_cast<uint64_t>(p) + length + 1 > names.global_string_bottom) fatal("\noops: out of stringspace\n");
    names.local_string_top = p + length + 1;
    std::memcpy(names.string_space + p, text, length + 1);
    return names.string_space + p;
}

char *store_global_string(const char *text) {
    uint32_t length = static_cast<uint32_t>(std::strlen(text));
    if (static_cast<uint64_t>(names.local_string_top) + length + 1 > names.global_string_bottom)
        fatal("\noops: out of global stringspace.\n");
    names.global_string_bottom -= length + 1;
    std::memcpy(names.string_space + names.global_string_bottom, text, length + 1);
    return names.string_space + names.global_string_bottom;
}

void reset_global_string_space() { names.global_string_bottom = string_space_size; }

void begin_module_tables() {
    reset_local_symbols();
    names.local_string_top = 0;
    reset_token_space();
    reset_reference_records();
    for (HashEntry &e : names.slots) e = HashEntry{};
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        GlobalSymbol &g = symbols.global[i];
        HashEntry &e = names.slots[find_slot(g.name)];
        e.name = g.name;
        if (g.storage_class == class_common)
            e.Cglob = &g;
        else
            e.glob = &g;
    }
    reset_implicit_types();
}
