/*
 * Checks the baseline of known findings: asking about a finding while one is being built counts
 * it, the counts come out as text, and that text read back from a file lets the same number of
 * equal findings be taken. Each test therefore calls taken_by_baseline, then save_and_read, then
 * taken_by_baseline again. Baseline and settings are global state, so the fixture resets both
 * before and after a test.
 */
#include <gtest/gtest.h>
#include "context/baseline.h"
#include "context/settings.h"
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// A baseline written from the findings given, then read back from a file.
struct BaselineRoundTrip : ::testing::Test {
    std::string path;
    void SetUp() override {
        reset_settings();
        reset_baseline();
        // The text goes to the temporary file made below, not to this name.
        settings.writebaseline = "unused";
        // mkstemp writes over the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char name[] = "/tmp/lintaro-baseline-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override {
        unlink(path.c_str());
        reset_baseline();
        reset_settings();
    }
    void save_and_read() {
        std::string text = baseline_text();
        FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
        // Drops the counts held in memory, so that what later calls find can only come from the
        // file.
        reset_baseline();
        read_baseline(path.c_str());
    }
};

TEST_F(BaselineRoundTrip, KeysAreCodeFileModuleAndNamesWithCounts) {
    EXPECT_FALSE(taken_by_baseline(MessageId::truncated_in_assignment, "a.f", "MAIN", {"real", "intg"}));
    EXPECT_FALSE(taken_by_baseline(MessageId::truncated_in_assignment, "a.f", "MAIN", {"real", "intg"}));
    EXPECT_FALSE(taken_by_baseline(MessageId::declared_never_referenced, "a.f", "MAIN", {"N"}));
    EXPECT_FALSE(taken_by_baseline(MessageId::common_never_defined, nullptr, nullptr, {"BLK"}));
    // The rows are ordered by code, not by time of recording: C005 was recorded last. The two
    // equal findings share one row with count 2, and entries counts the three rows, not the four
    // findings.
    EXPECT_EQ(baseline_text(),
              "{\"lintaro-baseline\":1}\n"
              "{\"code\":\"C005\",\"file\":null,\"module\":null,\"names\":[\"BLK\"],\"count\":1}\n"
              "{\"code\":\"T012\",\"file\":\"a.f\",\"module\":\"MAIN\",\"names\":[\"real\",\"intg\"],\"count\":2}\n"
              "{\"code\":\"U003\",\"file\":\"a.f\",\"module\":\"MAIN\",\"names\":[\"N\"],\"count\":1}\n"
              "{\"entries\":3}\n");
    save_and_read();
    // Two of the key are held, a third is new; a name, module or file that
    // differs makes another key; null and "" are not the same file.
    struct Case {
        MessageId id;
        const char *file, *module, *name;
        bool taken;
    } cases[] = {
        {MessageId::truncated_in_assignment, "a.f", "MAIN", "real", true},
        {MessageId::truncated_in_assignment, "a.f", "MAIN", "real", true},
        {MessageId::truncated_in_assignment, "a.f", "MAIN", "real", false},
        {MessageId::declared_never_referenced, "a.f", "MAIN", "M", false},
        {MessageId::declared_never_referenced, "a.f", "SUB", "N", false},
        {MessageId::declared_never_referenced, "b.f", "MAIN", "N", false},
        {MessageId::declared_never_referenced, "a.f", "MAIN", "N", true},
        {MessageId::common_never_defined, "", nullptr, "BLK", false},
        {MessageId::common_never_defined, nullptr, nullptr, "BLK", true},
    };
    // The order of the rows matters, since each finding taken uses up one of its key's count.
    for (const Case &c : cases) {
        bool taken = c.id == MessageId::truncated_in_assignment
                         ? taken_by_baseline(c.id, c.file, c.module, {c.name, "intg"})
                         : taken_by_baseline(c.id, c.file, c.module, {c.name});
        EXPECT_EQ(taken, c.taken) << catalogue_row(c.id).code << " " << (c.file ? c.file : "null") << " " << c.name;
    }
}

TEST_F(BaselineRoundTrip, DetailsThatAreNoNamesAreNoPartOfTheKey) {
    // Numbers and types with a length may change with edits elsewhere.
    EXPECT_FALSE(taken_by_baseline(MessageId::symbol_redeclared, "a.f", "M", {"X", "12", "char*8", "%MAIN", "A_1$"}));
    // "12" and "char*8" are dropped, while the names with %, _ and $ stay.
    EXPECT_NE(baseline_text().find("\"names\":[\"X\",\"%MAIN\",\"A_1$\"]"), std::string::npos);
    save_and_read();
    EXPECT_TRUE(taken_by_baseline(MessageId::symbol_redeclared, "a.f", "M", {"X", "13", "%MAIN", "A_1$"}));
}

}  // namespace
