// The identifier hash table and the shared name string space: local names
// fill it from the bottom, global names from the top. With tables that grow,
// the hash table has as many slots as a 16-bit slot number allows and names
// live in name pools of their own instead. The scanner enters names here;
// the symbols a slot links to are the symbol table's.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>
#include "limits.h"

struct LocalSymbol;
struct GlobalSymbol;

struct HashEntry {
    const char *name;     // null marks an empty slot
    LocalSymbol *loc;
    GlobalSymbol *glob;
    LocalSymbol *Cloc;    // COMMON block of this name
    GlobalSymbol *Cglob;
};
// The large table comes zeroed from calloc, as an empty table.
static_assert(std::is_trivially_default_constructible_v<HashEntry>, "a zeroed slot must be an empty slot");

// Slots of the hash table when tables grow: a prime below the 16-bit
// limit of a slot number, so that the remainder uses every bit of the hash.
constexpr uint32_t growing_hash_slots = 32749;
static_assert(growing_hash_slots <= 32767, "a slot number must fit a 16-bit token value");

struct NameTables {
    HashEntry *slots;              // slot_count entries
    uint32_t slot_count;
    char string_space[string_space_size];
    uint32_t local_string_top;     // bytes of local names in use
    uint32_t global_string_bottom;
    // With tables that grow: the slots a module occupied or linked, which is
    // all its reset has to visit, and the slots left as tombstones.
    bool growing;
    std::vector<uint16_t> touched;
    uint32_t tombstones;
    uint32_t live;                 // slots holding a name
    bool sixchar_hashing;          // the sixchar switch when the table was built
    // With tables that grow: every slot that has held a name or a
    // tombstone since the table was last rebuilt, which is all a rebuild
    // has to empty.
    std::vector<uint16_t> occupied;
    uint64_t global_string_bytes;  // bytes of global names kept
    // Changes whenever a name may leave its slot (a module's tables are
    // emptied, the table is replaced), so that a slot remembered for a name
    // is known to be still right while it stays the same.
    uint32_t generation;
};
extern NameTables names;

// A slot whose name was removed with its module: probing goes on past it,
// and a new name may take it.
extern const char tombstone_name[];
inline bool slot_is_free(const HashEntry &e) { return e.name == nullptr || e.name == tombstone_name; }

uint32_t hash_text(const char *text);
uint32_t hash_name(const char *text);
inline uint32_t rehash(uint32_t h) { return h + 1; }
// The home slot of a hash. Tables that grow scatter the hashes first:
// names that differ only in a few characters have nearby XOR hashes, which
// would pile up in long runs of a large table. Equal hashes still give
// equal probe sequences, which the six-character check relies on.
inline uint32_t slot_of(uint32_t h) {
    if (names.growing) {
        h ^= h >> 16;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        h *= 0xc2b2ae35u;
        h ^= h >> 16;
    }
    return h % names.slot_count;
}
// The slot probed after `slot`, h being the probe value already stepped
// on with rehash. The default table steps as the probe values do: one on,
// or slot 0 where the 32-bit value wraps round. Tables that grow step one
// slot on from the scattered home slot, so that a probe past a tombstone
// or another name mostly stays in the memory just read.
inline uint32_t next_probe_slot(uint32_t slot, uint32_t h) {
    if (h == 0 && !names.growing) return 0;
    return slot + 1 == names.slot_count ? 0 : slot + 1;
}
uint16_t find_slot(const char *text);
// The same, with the text's hash_name already known.
uint16_t find_slot_hashed(const char *text, uint32_t h);
uint16_t enter_identifier(const char *text);
uint16_t enter_identifier_hashed(const char *text, uint32_t h);
char *store_local_string(const char *text);
char *store_global_string(const char *text);
void reset_global_string_space();
inline const char *slot_name(uint16_t slot) { return names.slots[slot].name; }
// The slot is given a local symbol in this module.
inline void note_slot_use(uint16_t slot) {
    if (names.growing) names.touched.push_back(slot);
}
// Bytes of global names kept, in either mode.
uint64_t global_name_bytes();

// For the symbol table's resets of the name table.
inline void clear_slot(HashEntry &e) { e = HashEntry{}; }
// A slot that was empty is given a name.
void note_occupied(uint16_t slot);
// A slot taken by a name: counted, and remembered with tables that grow.
void occupy_slot(uint16_t slot);
// The local names' pool is handed out again from its start.
void reuse_local_names();
// The hash table becomes the large one; the caller enters the names again.
void grow_name_table();
