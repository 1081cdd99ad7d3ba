// The one-line message style: where each message is placed, how appended
// texts stay on their line, and which report lines count as findings.
#include <gtest/gtest.h>

#include <string>

#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "global/common_checks.h"
#include "global/subprogram_checks.h"
#include "lexer/reader.h"
#include "module/module_report.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include "report_capture.h"

namespace {

// A report capture in the one-line style, reading main.f at statement line 7.
struct OneLine : ::testing::Test {
    ReportCapture report;
    const char *saved_file = current_file_name;
    uint16_t saved_depth = include_depth;

    void SetUp() override {
        settings.messages = "oneline";
        current_file_name = "main.f";
        include_depth = 0;
        reader.statement_line = 7;
        run.findings = 0;
    }
    void TearDown() override {
        current_file_name = saved_file;
        include_depth = saved_depth;
        reader.statement_line = 0;
        run.findings = 0;
    }
};

TEST_F(OneLine, PlaceAndKindOfEachMessage) {
    struct Case {
        uint16_t line, col;
        const char *kind;
        const char *printed;
    } cases[] = {
        {12, 9, "Error", "\nmain.f:12:9: error: text"},
        {12, 1, "Warning", "\nmain.f:12:1: warning: text"},
        {12, 9, "Nonportable usage", "\nmain.f:12:9: warning: text"},
        // A whole statement has no column; the current one is the reader's.
        {12, col_whole_statement, "Error", "\nmain.f:12: error: text"},
        {12, col_current_statement, "Warning", "\nmain.f:7: warning: text"},
    };
    for (const Case &c : cases) {
        print_message(c.line, c.col, "text", c.kind);
        EXPECT_EQ(report.take(), c.printed) << c.kind << " col " << c.col;
    }
}

// Inside an include file the message names that file in its FILE part,
// with no " file" suffix; the counters work as in the classic style.
TEST_F(OneLine, IncludeFileNamesItselfAndCountsStay) {
    current_file_name = "defs.inc";
    include_depth = 1;
    report_error(3, 14, "syntax error");
    report_nonportable(4, col_whole_statement, "hollerith");
    EXPECT_EQ(report.take(), "\ndefs.inc:3:14: error: syntax error\ndefs.inc:4: warning: hollerith");
    EXPECT_EQ(run.error_count, 1u);
    EXPECT_EQ(run.warning_count, 1u);
    EXPECT_EQ(run.findings, 2u);
}

// A line break with the blanks around it becomes one blank; other blanks
// stay as they are; a break at the very end is dropped.
TEST_F(OneLine, AppendedTextsStayOnTheLine) {
    struct Case {
        const char *message, *appended, *printed;
    } cases[] = {
        {"Unknown intrinsic function: ", "\nTreated as if user-defined",
         "\nmain.f:2:5: warning: Unknown intrinsic function:  FOO Treated as if user-defined"},
        {"Unrecognized keyword", "--\n  Lintaro may process incorrectly",
         "\nmain.f:2:5: warning: Unrecognized keyword FOO -- Lintaro may process incorrectly"},
        {"Zero-length string not allowed\n", "tail\n", "\nmain.f:2:5: warning: Zero-length string not allowed FOO tail"},
        {"two  blanks", "a  b\n", "\nmain.f:2:5: warning: two  blanks FOO a  b"},
    };
    for (const Case &c : cases) {
        report_warning(2, 5, c.message);
        append_message("FOO");
        append_message(c.appended);
        EXPECT_EQ(report.take(), c.printed) << c.appended;
    }
}

TEST_F(OneLine, ClassicStyleIsUntouched) {
    settings.messages = nullptr;
    report_warning(2, col_whole_statement, "Unknown intrinsic function: ");
    append_message("FOO");
    append_message("\nTreated as if user-defined");
    EXPECT_EQ(report.take(), "\nWarning near line 2: Unknown intrinsic function:  FOO \nTreated as if user-defined");
    settings.messages = "other";
    report_error(5, col_current_statement, "x");
    EXPECT_EQ(report.take(), "\nError near line 7: x");
}

// Each name of an end-of-module list is a finding in either style, and in
// the one-line style it stands at the name's first line.
TEST_F(OneLine, ModuleListEntriesAreFindings) {
    for (const char *style : {"classic", "oneline"}) {
        begin_module_tables();
        settings.messages = style;
        run.findings = 0;
        LocalSymbol *m = install_local(enter_identifier("S"), type_subr, class_variable, 1);
        m->flags = sym::entry;
        install_local(enter_identifier("K"), type_intg, class_variable, 3);
        install_local(enter_identifier("J"), type_intg, class_variable, 5)->flags = sym::set;
        report_module(static_cast<int16_t>(find_slot("S")));
        EXPECT_EQ(run.findings, 2u) << style;
        std::string text = report.take();
        if (std::string(style) == "oneline")
            EXPECT_EQ(text, "\nmain.f:3: warning: variable K declared but never referenced in module S"
                            "\nmain.f:5: warning: variable J set but never used in module S");
        else
            EXPECT_NE(text.find("Variables set but never used in module S:"), std::string::npos);
    }
}

// A block without declarations has no place to point at; the internal note
// on a subprogram without headers is no finding.
TEST_F(OneLine, UnplacedFindingsAndTheInternalNote) {
    install_global(enter_identifier("NOWHERE"), type_comm, class_common);
    install_global(enter_identifier("GHOST"), type_subr, class_subprog);
    check_common_blocks();
    EXPECT_EQ(run.findings, 1u);
    check_subprograms();
    EXPECT_EQ(run.findings, 1u);
    EXPECT_EQ(report.take(), "\nlintaro: warning: common block NOWHERE never defined"
                             "\nOops--global symbol GHOST has no argument lists");
}

}  // namespace
