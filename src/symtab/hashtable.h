// The identifier hash table and the shared name string space: local names
// fill it from the bottom, global names from the top.
#pragma once
#include <cstdint>
#include "limits.h"

struct Token;
struct LocalSymbol;
struct GlobalSymbol;

struct HashEntry {
    const char *name;     // null marks an empty slot
    LocalSymbol *loc;
    GlobalSymbol *glob;
    LocalSymbol *Cloc;    // COMMON block of this name
    GlobalSymbol *Cglob;
};

struct NameTables {
    HashEntry slots[hash_slots];
    char string_space[string_space_size];
    uint32_t local_string_top;
    uint32_t global_string_bottom;
};
extern NameTables names;

uint32_t hash_text(const char *text);
uint32_t hash_name(const char *text);
inline uint32_t rehash(uint32_t h) { return h + 1; }
uint16_t find_slot(const char *text);
uint16_t enter_identifier(const char *text);
void enter_fixed_name(Token *token, const char *text);
char *store_local_string(const char *text);
char *store_global_string(const char *text);
void reset_global_string_space();
void begin_module_tables();
inline const char *slot_name(uint16_t slot) { return names.slots[slot].name; }
