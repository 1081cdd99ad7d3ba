/*
 * Checks the arithmetic the scanner applies to numeric text: an integer part cut to sixteen signed
 * bits, a Hollerith count clamped to 32 bits, and the scan that tells where a number ends. The
 * scan reads the shared settings and traces to the run's list file, so the tests that use it reset
 * the settings, and the trace test also puts the list file back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/numbers.h"

namespace {

TEST(Numbers, IntegerPartKeepsLowSixteenBitsAndSaturatesBeyondThirtyTwo) {
    struct Case {
        double part;
        int16_t value;
    } cases[] = {
        {0, 0},
        {32767, 32767},
        {32768, -32768},
        {65535, -1},
        {65536, 0},
        {70000, 4464},
        {2147483648.0, 0},         // 0x80000000
        {4294901761.0, 1},         // 0xFFFF0001
        {4294967295.0, -1},
        {4294967296.0, -1},        // 2^32 and above saturate
        {4294967297.0, -1},
        {1e300, -1},
        {HUGE_VAL, -1},
    };
    // 70000 is 65536 + 4464, so 4464 is left; from 2^32 on the value is that of 0xFFFFFFFF, hence
    // -1.
    for (const Case &c : cases) EXPECT_EQ(integer_part_value(c.part), c.value) << c.part;
}

TEST(Numbers, HollerithCountSaturatesAtThe32BitMaximum) {
    EXPECT_EQ(hollerith_count(1), 1);
    EXPECT_EQ(hollerith_count(65536), 65536);
    EXPECT_EQ(hollerith_count(2147483646.0), 2147483646);
    EXPECT_EQ(hollerith_count(2147483648.0), INT32_MAX);
    EXPECT_EQ(hollerith_count(HUGE_VAL), INT32_MAX);
}

TEST(Numbers, SeeANumber) {
    reset_settings();
    struct Case {
        const char *text;
        int start, end;
    } cases[] = {
        {"1.5E3,", 0, 5},
        {"( - 1 2 . 5 ,", 1, 12},   // blanks inside and after the digits belong to it
        {"-.5D-2)", 0, 6},
        {"5.)", 0, 2},
        {"1E+07X", 0, 5},
        {"1.5E 3", 0, -1},          // no blank inside the exponent
        {"1.E", 0, -1},
        {"E5", 0, -1},
        {".", 0, -1},
        {"+", 0, -1},
        {"", 0, -1},
    };
    // The end is an index into the whole text, one past the number: in the second case it is 12,
    // the comma, although the scan starts at 1.
    for (const Case &c : cases) EXPECT_EQ(see_a_number(c.text, c.start), c.end) << c.text;
}

TEST(Numbers, SeeANumberTraceWithDebug) {
    reset_settings();
    settings.debug = 1;
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    run.list_file = out;
    EXPECT_EQ(see_a_number(" 2.5 ,", 0), 5);
    EXPECT_EQ(see_a_number("X", 0), -1);
    // The stream must be closed first: only a flush or close brings buf and size up to date.
    std::fclose(out);
    // Only the scan that succeeds leaves a trace; "X" adds nothing.
    EXPECT_EQ(std::string(buf, size), "\nsee_a_number:  2.5 ");
    std::free(buf);
    run.list_file = stdout;
    reset_settings();
}

}  // namespace
