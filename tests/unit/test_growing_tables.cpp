// With tables that grow, the names a module leaves behind become tombstones,
// and once they fill a quarter of the table it is rebuilt from the global
// symbols: afterwards it must hold exactly those, wherever the names of the
// modules before stood. Tables that grow stay so for the rest of the
// process, so each test runs in a child process of its own.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "context/settings.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"

namespace {

// Non-zero when the table holds anything but the global names, each at
// the slot a lookup of it finds.
int stray_slots() {
    uint32_t named = 0;
    for (uint32_t i = 0; i < names.slot_count; i++)
        if (names.slots[i].name != nullptr) named++;
    if (named != symbols.global.count) return 1;
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        const HashEntry &e = names.slots[find_slot(g.name)];
        if (e.name != g.name || e.glob != &g || e.loc != nullptr) return 2;
    }
    return 0;
}

// Names of eight letters, spread over the hash: names that differ only in
// a digit or two XOR to few hashes, and would take each other's tombstones.
std::string spread_name(uint32_t &seed) {
    std::string name;
    for (int i = 0; i < 8; i++) {
        seed = seed * 1103515245u + 12345u;
        name += static_cast<char>('A' + (seed >> 16) % 26);
    }
    return name;
}

void modules_until_rebuilt() {
    uint32_t seed = 1;
    reset_settings();
    reset_global_string_space();
    reset_global_symbols();
    begin_module_tables();
    enable_growing_tables();
    bool rebuilt = false;
    for (int m = 0; m < 2000 && !rebuilt; m++) {
        // Each module defines a subroutine, which stays, and names that go.
        install_global(enter_identifier(("SUB" + std::to_string(m)).c_str()), type_subr, class_subprog);
        for (int k = 0; k < 10; k++) enter_identifier(spread_name(seed).c_str());
        const uint32_t before = names.tombstones;
        begin_module_tables();
        rebuilt = names.tombstones < before;
    }
    if (!rebuilt) std::exit(3);
    std::exit(stray_slots());
}

TEST(GrowingTablesDeathTest, ARebuildLeavesOnlyTheGlobalNames) {
    EXPECT_EXIT(modules_until_rebuilt(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
