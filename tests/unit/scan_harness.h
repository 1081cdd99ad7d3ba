// Runs the scanner over a piece of fixed-form source with chosen context
// flags and describes the tokens in a compact text, for table-driven tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/keywords.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "symtab/hashtable.h"
#include "memory_run.h"

namespace scan_test {

// Context flags set before the first token, as the parser would.
enum Flags : unsigned {
    none = 0,
    letter = 1,
    implicit = 2,
    format = 4,
    type_length = 8,
    expr = 16,
    no_linebreak = 32,  // the linebreak switch off
    sixchar_names = 64, // the sixchar switch on
};

struct Scan {
    std::string tokens;   // one word per token, see describe()
    std::string output;   // everything printed on the report stream
    unsigned errors = 0, warnings = 0;
    int16_t stmt_keyword = 0;  // as left after the last token
    std::vector<std::pair<unsigned, unsigned>> positions;  // line and column of each token
    // Identifiers whose slot is not the one the hash table finds for their
    // text: the scanner hashes names as it reads them.
    unsigned misplaced_names = 0;
};

// integer constants "int:5", names "id:X", keywords by their text ("CALL"),
// strings "str'IT'S'", labels "label:10", characters as themselves.
inline std::string describe(const Token &t) {
    char buf[256];
    switch (t.tclass) {
    case tok_eof: return "eof";
    case tok_eos: return "eos";
    case tok_identifier: return std::string("id:") + slot_name((uint16_t)t.value.integer);
    case tok_label: std::snprintf(buf, sizeof buf, "label:%u", (unsigned)t.subclass); return buf;
    case tok_integer_const: std::snprintf(buf, sizeof buf, "int:%d", (int)t.value.integer); return buf;
    case tok_real_const: std::snprintf(buf, sizeof buf, "real:%g", t.value.dbl); return buf;
    case tok_double_const: std::snprintf(buf, sizeof buf, "dble:%g", t.value.dbl); return buf;
    case tok_complex_const: std::snprintf(buf, sizeof buf, "cplx:%g", t.value.dbl); return buf;
    case tok_logical_const: std::snprintf(buf, sizeof buf, "log:%u", (unsigned)t.subclass); return buf;
    case tok_string: return std::string("str'") + t.value.text + "'";
    case tok_hollerith: return std::string("holl:") + t.value.text;
    case tok_edit_descriptor: return "edit";
    case tok_letter: std::snprintf(buf, sizeof buf, "letter:%c", (char)t.subclass); return buf;
    case tok_relop: std::snprintf(buf, sizeof buf, "relop:%u", (unsigned)t.subclass); return buf;
    case tok_and: return ".and.";
    case tok_or: return ".or.";
    case tok_eqv: return ".eqv.";
    case tok_neqv: return ".neqv.";
    case tok_not: return ".not.";
    case tok_power: return "**";
    case tok_concat: return "//";
    case tok_illegal: return "illegal";
    default:
        if (const char *kw = keyword_name(t.tclass)) return kw;
        if (t.tclass >= 32 && t.tclass < 127) return std::string(1, (char)t.tclass);
        std::snprintf(buf, sizeof buf, "code:%d", (int)t.tclass);
        return buf;
    }
}

// A source without a line break is one statement, placed at column 7.
inline std::string as_source(const std::string &text) {
    if (text.find('\n') != std::string::npos) return text;
    return "      " + text + "\n";
}

// Scans the whole source. The reader closes every file with one more empty
// statement, whose eos is left out of the description. With initial_at = k
// the statement-start flag is raised before the k-th token (from 0), as the
// parser does after IF (...).
inline Scan scan(const std::string &text, unsigned flags = none, int initial_at = -1,
                 bool tokens_switch = true) {
    reset_settings();
    settings.tokens = tokens_switch;  // also makes real constants carry their value
    if (flags & no_linebreak) settings.linebreak = 0;
    if (flags & sixchar_names) settings.sixchar = 1;
    MemoryRun mem(as_source(text));

    start_source();
    scanner = Scanner{};
    scanner.last_token_class = tok_eos;
    reader.initialflag = true;
    scanner.letter_context = flags & letter;
    scanner.implicit_context = flags & implicit;
    scanner.format_context = flags & format;
    scanner.type_length_context = flags & type_length;
    scanner.expr_context = flags & expr;

    Scan result;
    bool ended = false;
    for (int n = 0; n < 5000 && !ended; n++) {
        if (n == initial_at) reader.initialflag = true;
        int code = yylex();
        if (code == tok_eof) {
            ended = true;
            break;
        }
        if (!result.tokens.empty()) result.tokens += ' ';
        result.tokens += describe(yylval);
        result.positions.emplace_back(yylval.line, yylval.col);
        if (code == tok_identifier) {
            const uint16_t slot = (uint16_t)yylval.value.integer;
            if (find_slot(slot_name(slot)) != slot) result.misplaced_names++;
        }
    }
    if (!ended) result.tokens += " <no end of input>";
    // Drop the eos of the empty statement that ends every file.
    const std::string tail = "eos eos";
    if (result.tokens.size() >= tail.size() &&
        result.tokens.compare(result.tokens.size() - tail.size(), tail.size(), tail) == 0)
        result.tokens.resize(result.tokens.size() - 4);
    result.stmt_keyword = scanner.stmt_keyword;
    result.errors = run.error_count;
    result.warnings = run.warning_count;

    result.output = mem.finish();
    reset_settings();
    return result;
}

}  // namespace scan_test
