/*
 * Checks that the keyword table holds each code once and that hashing puts every keyword in a slot
 * of its own. The slots are filled by build_keyword_table, which must run before they are read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "lexer/keywords.h"
#include "lexer/token.h"
#include "symtab/hashtable.h"

namespace {

TEST(Keywords, TableHasEveryKeywordCodeOnce) {
    std::set<int> codes;
    unsigned rows = 0;
    for (; keyword_table[rows].text != nullptr; rows++) codes.insert(keyword_table[rows].code);
    EXPECT_EQ(rows, keyword_count);
    EXPECT_EQ(codes.size(), keyword_count);
    EXPECT_EQ(*codes.begin(), tok_ASSIGN);
    EXPECT_EQ(*codes.rbegin(), tok_WRITE);
    EXPECT_STREQ(keyword_name(tok_GOTO), "GOTO");
    EXPECT_STREQ(keyword_name(tok_THEN), "THEN");
    EXPECT_EQ(keyword_name(tok_identifier), nullptr);
}

TEST(Keywords, EveryKeywordHasItsOwnSlot) {
    build_keyword_table();
    unsigned used = 0;
    for (unsigned i = 0; i < keyword_slots; i++)
        if (keyword_hash.slot[i] != keyword_slot_empty) used++;
    // As many filled slots as keywords means that no two share one, so a lookup needs no probing.
    EXPECT_EQ(used, keyword_count);
    for (unsigned row = 0; row < keyword_count; row++) {
        const char *text = keyword_table[row].text;
        EXPECT_EQ(keyword_hash.slot[hash_text(text) % keyword_slots], row) << text;
    }
    // The slot of CALL, worked by hand: 0x43414C4C mod 195.
    EXPECT_EQ(hash_text("CALL") % keyword_slots, 0x43414C4Cu % 195u);
    // 0x43414C4C is 1128352844, which leaves 164 when divided by 195; that slot holds 4, the row
    // of CALL.
    EXPECT_EQ(keyword_hash.slot[0x43414C4Cu % 195u], 4);
}

}  // namespace
