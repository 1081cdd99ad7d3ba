// doc/messages.md, as compiled into the program, against the catalogue:
// one entry per row, in the catalogue's order, each heading with the row's
// code and text and each entry with the row's severity and an "Enabled by"
// line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "context/catalogue.h"

extern const char messages_doc[];

namespace {

struct DocEntry {
    std::string code, text, severity;
    bool enabled_by = false;
};

// Entries begin with a line "## CODE `text`".
std::vector<DocEntry> doc_entries() {
    std::vector<DocEntry> entries;
    std::istringstream doc(messages_doc);
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("## ", 0) == 0) {
            DocEntry e;
            size_t space = line.find(' ', 3);
            e.code = line.substr(3, space - 3);
            if (space != std::string::npos && line.size() > space + 2 && line[space + 1] == '`' && line.back() == '`')
                e.text = line.substr(space + 2, line.size() - space - 3);
            entries.push_back(e);
        } else if (!entries.empty() && line.rfind("- Severity: ", 0) == 0) {
            std::string rest = line.substr(12);
            entries.back().severity = rest.substr(0, rest.find(' '));
        } else if (!entries.empty() && line.rfind("- Enabled by: ", 0) == 0) {
            entries.back().enabled_by = true;
        }
    }
    return entries;
}

// A text printed on two lines is shown on one: each run of white space that
// holds a line break becomes one space, and white space at the end goes.
std::string as_heading(const char *text) {
    std::string out;
    for (const char *p = text; *p != '\0';) {
        const char *q = p;
        bool line_break = false;
        while (*q == ' ' || *q == '\n') line_break |= *q++ == '\n';
        if (q != p) {
            if (*q == '\0') break;
            out.append(line_break ? std::string(" ") : std::string(p, q));
            p = q;
        } else {
            out += *p++;
        }
    }
    return out;
}

TEST(MessagesDoc, HeadingsFollowTheCatalogue) {
    EXPECT_EQ(as_heading("Common block %s has mixed\n  character  (may)"), "Common block %s has mixed character  (may)");
    EXPECT_EQ(as_heading("Unknown:  %s \nTreated"), "Unknown:  %s Treated");
    EXPECT_EQ(as_heading("Zero-length string not allowed\n"), "Zero-length string not allowed");

    std::vector<DocEntry> entries = doc_entries();
    ASSERT_EQ(entries.size(), catalogue_size) << "one entry per catalogue row";
    for (size_t i = 0; i < catalogue_size; i++) {
        const CatalogueRow &row = catalogue[i];
        const DocEntry &e = entries[i];
        EXPECT_EQ(e.code, row.code) << "entry " << i + 1;
        EXPECT_EQ(e.text, as_heading(row.text)) << row.code;
        EXPECT_EQ(e.severity, severity_name(row.severity)) << row.code;
        EXPECT_TRUE(e.enabled_by) << row.code << " says what enables it";
    }
}

}  // namespace
