/*
 * Checks the identifier table rule by rule: how a name hashes to its home slot, how a collision
 * moves it to the next one, and how one string space fills from both ends. Local names are copied
 * from the bottom up and global ones from the top down, so local_string_top and
 * global_string_bottom move towards each other. The tests share the global tables and settings, so
 * the fixture resets them before each test.
 */
#include <gtest/gtest.h>
#include "context/settings.h"
#include "lexer/token.h"
#include "symtab/hashtable.h"
#include <cstring>
#include <string>

namespace {

struct HashTableTest : ::testing::Test {
    void SetUp() override {
        reset_settings();
        reset_global_string_space();
        begin_module_tables();
    }
    // The sixchar test changes the settings, which would otherwise carry over to later tests.
    void TearDown() override { reset_settings(); }
};

TEST_F(HashTableTest, HashTextPacksBigEndianWords) {
    EXPECT_EQ(hash_text("ABCDE"), 0x04424344u);
    EXPECT_EQ(hash_text("ABCDE") % hash_slots, 136u);
    EXPECT_EQ(hash_text("ABC"), 0x41424300u);
    EXPECT_EQ(hash_text("ABC") % hash_slots, 780u);
    EXPECT_EQ(hash_text(""), 0u);
}

TEST_F(HashTableTest, SixcharSharesHomeSlotOfFirstSixCharacters) {
    EXPECT_EQ(hash_name("ALPHA12") % hash_slots, 154u);
    EXPECT_EQ(hash_name("ALPHA13") % hash_slots, 410u);
    settings.sixchar = 1;
    EXPECT_EQ(hash_name("ALPHA1") % hash_slots, 334u);
    EXPECT_EQ(hash_name("ALPHA12") % hash_slots, 334u);
    EXPECT_EQ(hash_name("ALPHA13") % hash_slots, 334u);
    // Entered in order of first appearance along the run of occupied slots.
    uint16_t a12 = enter_identifier("ALPHA12");
    // Both names have home slot 334, so the second takes the next one, 335. The whole name is
    // still compared, or this would return 334 again.
    uint16_t a13 = enter_identifier("ALPHA13");
    EXPECT_EQ(a12, 334);
    EXPECT_EQ(a13, 335);
    EXPECT_STREQ(slot_name(a13), "ALPHA13");
}

TEST_F(HashTableTest, EnteringTwiceReusesSlotAndSpace) {
    uint16_t s = enter_identifier("XVAR");
    uint32_t used = names.local_string_top;
    // Four letters and the terminating null.
    EXPECT_EQ(used, 5u);
    EXPECT_EQ(enter_identifier("XVAR"), s);
    EXPECT_EQ(names.local_string_top, used);
    EXPECT_NE(enter_identifier("YVAR"), s);
}

TEST_F(HashTableTest, FixedNamesAreNotCopied) {
    static const char main_name[] = "%MAIN";
    Token t{};
    enter_fixed_name(&t, main_name);
    EXPECT_EQ(t.tclass, tok_identifier);
    EXPECT_EQ(names.slots[t.value.integer].name, main_name);
    EXPECT_EQ(names.local_string_top, 0u);
    EXPECT_EQ(find_slot("%MAIN"), static_cast<uint16_t>(t.value.integer));
}

TEST_F(HashTableTest, NewModuleForgetsLocalNames) {
    uint16_t s = enter_identifier("LOCALX");
    begin_module_tables();
    EXPECT_EQ(slot_name(s), nullptr);
    EXPECT_EQ(names.local_string_top, 0u);
}

TEST_F(HashTableTest, StringSpaceMayFillExactly) {
    std::string g(9, 'G');
    store_global_string(g.c_str());  // takes 10 bytes from the top
    EXPECT_EQ(names.global_string_bottom, string_space_size - 10);
    std::string l(string_space_size - 10 - 1, 'L');
    // The letters and their null take string_space_size - 10 bytes, so the two ends meet without
    // overlapping.
    char *p = store_local_string(l.c_str());
    EXPECT_EQ(names.local_string_top, names.global_string_bottom);
    EXPECT_EQ(std::strlen(p), l.size());
}

using HashTableDeathTest = HashTableTest;

TEST_F(HashTableDeathTest, OneByteTooManyEndsTheRun) {
    std::string l(string_space_size, 'L');  // needs one byte more than the space
    // EXPECT_EXIT runs the call in a child process, so the space is still empty here for the
    // second check.
    EXPECT_EXIT(store_local_string(l.c_str()), ::testing::ExitedWithCode(1), "oops: out of stringspace");
    std::string g(string_space_size, 'G');
    EXPECT_EXIT(store_global_string(g.c_str()), ::testing::ExitedWithCode(1), "oops: out of global stringspace");
}

}  // namespace
