// The one-line message style: where each message is placed, how appended
// texts stay on their line, and which report lines count as findings.
#include <gtest/gtest.h>

#include <initializer_list>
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

TEST_F(OneLine, PlaceKindAndCodeOfEachMessage) {
    struct Case {
        MessageId id;
        uint16_t line, col;
        const char *printed;
    } cases[] = {
        {MessageId::syntax_error, 12, 9, "\nmain.f:12:9: error: syntax error [S001]"},
        {MessageId::continuation_after_comment, 12, 1,
         "\nmain.f:12:1: warning: Continuation follows comment or blank line [S011]"},
        {MessageId::nonstandard_syntax, 12, 9, "\nmain.f:12:9: warning: Nonstandard syntax [P001]"},
        // A whole statement has no column; the current one is the reader's.
        {MessageId::no_path_to_statement, 12, col_whole_statement,
         "\nmain.f:12: error: No path to this statement [U001]"},
        {MessageId::possible_division_by_zero, 12, col_current_statement,
         "\nmain.f:7: warning: Possible division by zero [T013]"},
    };
    for (const Case &c : cases) {
        report_message(c.id, c.line, c.col);
        EXPECT_EQ(report.take(), c.printed) << c.printed;
    }
}

// Inside an include file the message names that file in its FILE part,
// with no " file" suffix; the counters follow the row's severity.
TEST_F(OneLine, IncludeFileNamesItselfAndCountsStay) {
    current_file_name = "defs.inc";
    include_depth = 1;
    report_message(MessageId::syntax_error, 3, 14);
    report_message(MessageId::hollerith_not_portable, 4, col_whole_statement);
    EXPECT_EQ(report.take(), "\ndefs.inc:3:14: error: syntax error [S001]"
                             "\ndefs.inc:4: warning: hollerith constant may not be portable [P004]");
    EXPECT_EQ(run.error_count, 1u);
    EXPECT_EQ(run.warning_count, 1u);
    EXPECT_EQ(run.findings, 2u);
}

// A line break with the blanks around it becomes one blank; other blanks
// stay as they are; a break at the very end is dropped, before the code.
TEST_F(OneLine, DetailsAndBreaksStayOnTheLine) {
    struct Case {
        MessageId id;
        std::initializer_list<const char *> details;
        const char *printed;
    } cases[] = {
        {MessageId::unknown_intrinsic, {"FOO"},
         "\nmain.f:2:5: warning: Unknown intrinsic function:  FOO Treated as if user-defined [I001]"},
        {MessageId::unrecognized_io_keyword, {"FOO"},
         "\nmain.f:2:5: warning: Unrecognized keyword FOO -- Lintaro may process incorrectly [I006]"},
        {MessageId::zero_length_string, {}, "\nmain.f:2:5: warning: Zero-length string not allowed [S003]"},
        {MessageId::truncated_in_assignment, {"a  b\n", "c"}, "\nmain.f:2:5: warning: a  b truncated to c [T012]"},
        {MessageId::must_be_integer, {"K\n"}, "\nmain.f:2:5: error: Variable must be an integer:  K [D010]"},
    };
    for (const Case &c : cases) {
        report_message(c.id, 2, 5, c.details);
        EXPECT_EQ(report.take(), c.printed) << c.printed;
    }
}

TEST_F(OneLine, ClassicStyleIsUntouched) {
    settings.messages = nullptr;
    report_message(MessageId::unknown_intrinsic, 2, col_whole_statement, {"FOO"});
    EXPECT_EQ(report.take(), "\nWarning near line 2: Unknown intrinsic function:  FOO \nTreated as if user-defined");
    settings.messages = "other";
    report_message(MessageId::syntax_error, 5, col_current_statement);
    EXPECT_EQ(report.take(), "\nError near line 7: syntax error");
    include_depth = 1;
    report_message(MessageId::symbol_redeclared, 5, 3, {"X"});
    EXPECT_EQ(report.take(), "\nError near line 5 col 3 file main.f: Symbol redeclared:  X");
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
            EXPECT_EQ(text, "\nmain.f:3: warning: variable K declared but never referenced in module S [U003]"
                            "\nmain.f:5: warning: variable J set but never used in module S [U004]");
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
    EXPECT_EQ(report.take(), "\nlintaro: warning: common block NOWHERE never defined [C005]"
                             "\nOops--global symbol GHOST has no argument lists");
}

}  // namespace
