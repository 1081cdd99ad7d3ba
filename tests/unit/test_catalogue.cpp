// The catalogue of messages: well-formed stable codes, grouped by their
// letter, and the composition of a text from its details.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "context/catalogue.h"

namespace {

bool is_code(const char *code) {
    return std::strlen(code) == 4 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isdigit(static_cast<unsigned char>(code[1])) && std::isdigit(static_cast<unsigned char>(code[2])) &&
           std::isdigit(static_cast<unsigned char>(code[3]));
}

TEST(Catalogue, CodesAreWellFormedUniqueAndGrouped) {
    std::set<std::string> codes;
    std::set<char> letters, closed_groups;
    for (size_t g = 0; g < message_group_count; g++)
        EXPECT_TRUE(letters.insert(message_groups[g].letter).second) << message_groups[g].name;
    char group = 0;
    int number = 0;
    for (size_t i = 0; i < catalogue_size; i++) {
        const CatalogueRow &row = catalogue[i];
        ASSERT_TRUE(is_code(row.code)) << i;
        EXPECT_TRUE(codes.insert(row.code).second) << row.code << " given twice";
        EXPECT_EQ(row.code[0], group_letter(row.group)) << row.code;
        EXPECT_TRUE(letters.count(row.code[0])) << row.code;
        // A group's rows stand together, numbered from 001 with no gap.
        if (row.code[0] != group) {
            if (group != 0) closed_groups.insert(group);
            EXPECT_FALSE(closed_groups.count(row.code[0])) << row.code << " apart from its group";
            group = row.code[0];
            number = 0;
        }
        EXPECT_EQ(std::atoi(row.code + 1), ++number) << row.code;
        EXPECT_EQ(static_cast<size_t>(row.id), i) << row.code;
        EXPECT_EQ(&catalogue_row(row.id), &row) << row.code;
        EXPECT_EQ(find_catalogue_code(row.code), &row) << row.code;
    }
    EXPECT_EQ(find_catalogue_code("S000"), nullptr);
    EXPECT_EQ(find_catalogue_code("S"), nullptr);
}

// A "%" that is not a detail mark would be printed as it is, unlike the
// printf-like form it resembles: the texts have none.
TEST(Catalogue, TextsAndSummariesAreFilledIn) {
    for (size_t i = 0; i < catalogue_size; i++) {
        const CatalogueRow &row = catalogue[i];
        ASSERT_NE(row.text, nullptr) << row.code;
        ASSERT_NE(row.summary, nullptr) << row.code;
        EXPECT_GT(std::strlen(row.text), 0u) << row.code;
        EXPECT_GT(std::strlen(row.summary), 0u) << row.code;
        for (const char *p = std::strchr(row.text, '%'); p != nullptr; p = std::strchr(p + 2, '%'))
            EXPECT_EQ(p[1], 's') << row.code;
    }
}

TEST(Catalogue, DetailsFillTheMarksInOrder) {
    const CatalogueRow &two = catalogue_row(MessageId::invalid_type_for_intrinsic);
    EXPECT_EQ(detail_count(two), 2u);
    EXPECT_EQ(compose_text(two, {"real", "IABS"}), "Declared type  real  is invalid for intrinsic function:  IABS");
    const CatalogueRow &first = catalogue_row(MessageId::not_set_at_return);
    EXPECT_EQ(compose_text(first, {"F"}), "F not set when RETURN encountered");
    // A detail is copied as it is, marks and all.
    EXPECT_EQ(compose_text(catalogue_row(MessageId::symbol_redeclared), {"%s"}), "Symbol redeclared:  %s");
    const CatalogueRow &none = catalogue_row(MessageId::syntax_error);
    EXPECT_EQ(detail_count(none), 0u);
    EXPECT_EQ(compose_text(none, {}), "syntax error");
}

}  // namespace
