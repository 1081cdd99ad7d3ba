// The scanner remembers the slot of each name it has looked up; a name that
// comes back after its module's tables were emptied may stand in another
// slot, and its token must carry the slot it has now.
#include <gtest/gtest.h>
#include <string>

#include "context/settings.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "parser/modules.h"
#include "symtab/hashtable.h"
#include "memory_run.h"

namespace {

// Two names of two letters with the same home slot.
std::pair<std::string, std::string> colliding_names() {
    for (char a = 'A'; a <= 'Z'; a++)
        for (char b = 'A'; b <= 'Z'; b++)
            for (char c = 'A'; c <= 'Z'; c++)
                for (char d = 'A'; d <= 'Z'; d++) {
                    std::string x{a, b}, y{c, d};
                    if (x != y && hash_text(x.c_str()) % hash_slots == hash_text(y.c_str()) % hash_slots)
                        return {x, y};
                }
    return {};
}

TEST(NameSlots, ANameAfterANewModuleCarriesItsNewSlot) {
    reset_settings();
    auto [p, q] = colliding_names();
    ASSERT_FALSE(p.empty());
    // P takes the home slot and Q the next in the first module; the other
    // way round in the second.
    MemoryRun mem("      " + p + " = " + q + "\n      END\n      " + q + " = " + p + "\n      END\n");
    start_source();
    reset_parser_state();
    std::string names;
    uint16_t first_slot[2] = {0, 0};
    int module = 0;
    for (int n = 0; n < 100; n++) {
        int code = yylex();
        if (code == tok_eof) break;
        if (code == tok_END) {
            begin_module_tables();
            module++;
        }
        if (code != tok_identifier) continue;
        const uint16_t slot = (uint16_t)yylval.value.integer;
        const char *name = slot_name(slot);
        names += std::string(name != nullptr ? name : "<none>") + " ";
        if (module < 2 && first_slot[module] == 0) first_slot[module] = slot;
    }
    mem.finish();
    EXPECT_EQ(names, p + " " + q + " " + q + " " + p + " ");
    // The first name of each module took the home slot.
    EXPECT_EQ(first_slot[0], first_slot[1]);
}

}  // namespace
