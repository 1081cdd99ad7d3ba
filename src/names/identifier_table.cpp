// Identifier hash table and the two-ended name string space.
#include "names/identifier_table.h"
#include "context/messages.h"
#include "context/settings.h"
#include "names/arena.h"
#include <cstdlib>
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

const char tombstone_name[] = "";

namespace {

HashEntry fixed_slots[hash_slots];

// Name text in blocks that never move. The local pool is reused by every
// module; the global pool only grows.
struct NamePool {
    Arena arena;
    uint64_t bytes = 0;  // bytes handed out since the last reuse

    char *store(const char *text, const char *failure) {
        size_t n = std::strlen(text) + 1;
        char *p = static_cast<char *>(arena.allocate(n, failure, false, 1));
        std::memcpy(p, text, n);
        bytes += n;
        return p;
    }
    void reuse() {
        arena.reuse();
        bytes = 0;
    }
};

NamePool local_pool, global_pool;

struct SlotsInit {
    SlotsInit() {
        names.slots = fixed_slots;
        names.slot_count = hash_slots;
    }
} slots_init;




}  // namespace

void note_occupied(uint16_t slot) {
    if (names.growing && names.slots[slot].name == nullptr) names.occupied.push_back(slot);
}

// A name takes a free slot. Tables that grow stop at 15/16 of their slots:
// probing a table fuller than that would take time out of proportion, and
// the limit of the slot number leaves no larger table to move to.
void occupy_slot(uint16_t slot) {
    if (!names.growing) return;
    note_occupied(slot);
    if (names.slots[slot].name == tombstone_name) names.tombstones--;
    if (++names.live > names.slot_count - names.slot_count / 16) fatal("\noops: out of hash table space\n");
    note_slot_use(slot);
}

// Names are short: comparing them here costs less than a library call.
static bool same_text(const char *a, const char *b) {
    while (*a == *b) {
        if (*a == '\0') return true;
        a++;
        b++;
    }
    return false;
}

uint16_t find_slot(const char *text) { return find_slot_hashed(text, hash_name(text)); }

uint16_t find_slot_hashed(const char *text, uint32_t h) {
    const uint32_t count = names.slot_count;
    uint32_t slot = slot_of(h);
    // Probing stops after one full turn: a table full of names ends the run
    // instead of looping.
    int32_t first_free = -1;
    for (uint32_t probes = 0; probes < count; probes++) {
        const char *name = names.slots[slot].name;
        if (name == nullptr) return first_free >= 0 ? static_cast<uint16_t>(first_free) : static_cast<uint16_t>(slot);
        if (name == tombstone_name) {
            if (first_free < 0) first_free = static_cast<int32_t>(slot);
        } else if (same_text(name, text)) {
            return static_cast<uint16_t>(slot);
        }
        h = rehash(h);
        slot = next_probe_slot(slot, h);
    }
    if (first_free >= 0) return static_cast<uint16_t>(first_free);
    fatal("\noops: out of hash table space\n");
}

uint16_t enter_identifier(const char *text) { return enter_identifier_hashed(text, hash_name(text)); }

uint16_t enter_identifier_hashed(const char *text, uint32_t h) {
    uint16_t slot = find_slot_hashed(text, h);
    HashEntry &e = names.slots[slot];
    if (slot_is_free(e)) {
        occupy_slot(slot);
        e.name = store_local_string(text);
        e.loc = nullptr;
        e.glob = nullptr;
        e.Cloc = nullptr;
        e.Cglob = nullptr;
    }
    return slot;
}


char *store_local_string(const char *text) {
    if (names.growing) {
        char *p = local_pool.store(text, "\noops: out of stringspace\n");
        names.local_string_top = static_cast<uint32_t>(local_pool.bytes > UINT32_MAX ? UINT32_MAX : local_pool.bytes);
        return p;
    }
    uint32_t length = static_cast<uint32_t>(std::strlen(text));
    uint32_t p = names.local_string_top;
    if (static_cast<uint64_t>(p) + length + 1 > names.global_string_bottom) fatal("\noops: out of stringspace\n");
    names.local_string_top = p + length + 1;
    std::memcpy(names.string_space + p, text, length + 1);
    return names.string_space + p;
}

char *store_global_string(const char *text) {
    if (names.growing) return global_pool.store(text, "\noops: out of global stringspace.\n");
    uint32_t length = static_cast<uint32_t>(std::strlen(text));
    if (static_cast<uint64_t>(names.local_string_top) + length + 1 > names.global_string_bottom)
        fatal("\noops: out of global stringspace.\n");
    names.global_string_bottom -= length + 1;
    std::memcpy(names.string_space + names.global_string_bottom, text, length + 1);
    return names.string_space + names.global_string_bottom;
}

uint64_t global_name_bytes() { return (string_space_size - names.global_string_bottom) + global_pool.bytes; }

void reset_global_string_space() {
    names.global_string_bottom = string_space_size;
    global_pool.reuse();
}


void reuse_local_names() { local_pool.reuse(); }

void grow_name_table() {
    names.growing = true;
    names.slot_count = growing_hash_slots;
    // Zeroed memory from the system: pages of the table that no name ever
    // reaches are never touched.
    names.slots = static_cast<HashEntry *>(std::calloc(growing_hash_slots, sizeof(HashEntry)));
    if (names.slots == nullptr) fatal("Out of memory\n");
    names.touched.clear();
    names.occupied.clear();
}
