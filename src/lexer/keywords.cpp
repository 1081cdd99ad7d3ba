// Keyword recognition: a fixed table of keywords with context bits, an index
// built at start-up, and the rules that decide whether a scanned word is a
// keyword where it stands.
#include "lexer/keywords.h"

#include <cstdio>
#include <cstring>

#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"
#include "lexer/token.h"
#include "names/identifier_table.h"

// Context words in octal, as the trace prints them.
constexpr KeywordRow keyword_table[keyword_count + 1] = {
    {"ASSIGN", tok_ASSIGN, 023},
    {"ACCEPT", tok_ACCEPT, 021},
    {"BACKSPACE", tok_BACKSPACE, 021},
    {"BLOCK", tok_BLOCK, 013},
    {"CALL", tok_CALL, 023},
    {"CHARACTER", tok_CHARACTER, 071},
    {"CLOSE", tok_CLOSE, 025},
    {"COMMON", tok_COMMON, 033},
    {"COMPLEX", tok_COMPLEX, 071},
    {"CONTINUE", tok_CONTINUE, 023},
    {"DATA", tok_DATA, 031},
    {"DIMENSION", tok_DIMENSION, 033},
    {"DO", tok_DO, 013},
    {"DOUBLE", tok_DOUBLE, 013},
    {"DOWHILE", tok_DOWHILE, 031},
    {"ELSE", tok_ELSE, 013},
    {"ELSEIF", tok_ELSEIF, 031},
    {"END", tok_END, 013},
    {"ENDDO", tok_ENDDO, 033},
    {"ENDFILE", tok_ENDFILE, 021},
    {"ENDIF", tok_ENDIF, 033},
    {"ENTRY", tok_ENTRY, 033},
    {"EQUIVALENCE", tok_EQUIVALENCE, 035},
    {"EXTERNAL", tok_EXTERNAL, 033},
    {"FORMAT", tok_FORMAT, 035},
    {"FUNCTION", tok_FUNCTION, 032},
    {"GOTO", tok_GOTO, 021},
    {"GO", tok_GO, 03},
    {"IF", tok_IF, 031},
    {"IMPLICIT", tok_IMPLICIT, 013},
    {"INCLUDE", tok_INCLUDE, 033},
    {"INQUIRE", tok_INQUIRE, 021},
    {"INTEGER", tok_INTEGER, 071},
    {"INTRINSIC", tok_INTRINSIC, 033},
    {"LOGICAL", tok_LOGICAL, 071},
    {"OPEN", tok_OPEN, 025},
    {"PARAMETER", tok_PARAMETER, 035},
    {"PAUSE", tok_PAUSE, 023},
    {"PRECISION", tok_PRECISION, 071},
    {"PRINT", tok_PRINT, 021},
    {"PROGRAM", tok_PROGRAM, 033},
    {"READ", tok_READ, 021},
    {"REAL", tok_REAL, 071},
    {"RETURN", tok_RETURN, 021},
    {"REWIND", tok_REWIND, 021},
    {"SAVE", tok_SAVE, 033},
    {"STOP", tok_STOP, 023},
    {"SUBROUTINE", tok_SUBROUTINE, 033},
    {"TO", tok_TO, 030},
    {"THEN", tok_THEN, 023},
    {"TYPE", tok_TYPE, 021},
    {"WHILE", tok_WHILE, 031},
    {"WRITE", tok_WRITE, 025},
    {nullptr, 0, 0},
};

KeywordHash keyword_hash;

// The length of each row's text, for comparing a word with it.
struct KeywordLengths {
    uint8_t of[keyword_count];
};
static constexpr KeywordLengths keyword_length = [] {
    KeywordLengths l{};
    for (unsigned row = 0; row < keyword_count; row++)
        while (keyword_table[row].text[l.of[row]] != '\0') l.of[row]++;
    return l;
}();
static_assert([] {
    for (unsigned row = 0; row < keyword_count; row++)
        if (keyword_length.of[row] < shortest_keyword || keyword_length.of[row] > longest_keyword) return false;
    return true;
}(), "a keyword outside the lengths that keyword_code looks up");

static unsigned keyword_home(const char *text) { return hash_text(text) % keyword_slots; }

// Each row's text zero-padded to two words, for comparing a word that is
// zero-padded too without a call.
static uint64_t keyword_words[keyword_count][2];

// Fills the index once; a clash would make a keyword unreachable, so it
// stops the run rather than let recognition go silently wrong.
void build_keyword_table() {
    for (unsigned i = 0; i < keyword_slots; i++) keyword_hash.slot[i] = keyword_slot_empty;
    for (unsigned row = 0; keyword_table[row].text != nullptr; row++) {
        unsigned home = keyword_home(keyword_table[row].text);
        uint16_t taken = keyword_hash.slot[home];
        if (taken != keyword_slot_empty)
            fatal("Oops-- Keyword hash clash at %s, %s\n", keyword_table[row].text,
                  keyword_table[taken].text);
        keyword_hash.slot[home] = (uint16_t)row;
        char padded[sizeof keyword_words[row]] = {};
        std::memcpy(padded, keyword_table[row].text, keyword_length.of[row]);
        std::memcpy(keyword_words[row], padded, sizeof padded);
    }
}

const char *keyword_name(int code) {
    if (code < tok_ASSIGN || code > tok_WRITE) return nullptr;
    for (unsigned row = 0; keyword_table[row].text != nullptr; row++)
        if (keyword_table[row].code == code) return keyword_table[row].text;
    return nullptr;
}

// Under -dcomplex the word COMPLEX after DOUBLE is given as the second word
// of DOUBLE PRECISION, marked in the token being built (yylval): the grammar
// and its tables stay those of Fortran 77, so that the switch costs the
// parser nothing, and without it the pair is the syntax error it was.
static bool double_complex_word(const KeywordRow &kw) {
    if (kw.code != tok_COMPLEX || scanner.last_token_class != tok_DOUBLE || !settings.dcomplex) return false;
    yylval.subclass = double_complex_mark;
    return true;
}

// The context rules, first match wins; `next` is the next non-blank
// character. Returns the token code, or 0 for no keyword.
static int16_t decide_keyword(const KeywordRow &kw, int next) {
    uint16_t ctx = kw.context;
    bool paren_or_equals = next == '(' || next == '=';
    if (!reader.initialflag && (ctx & kw_statement_start)) return 0;
    if ((ctx & kw_statement_start) && (ctx & kw_not_before_paren)) return paren_or_equals ? 0 : kw.code;
    if (ctx & kw_type_word) {
        if (kw.code == tok_PRECISION) return scanner.last_token_class == tok_DOUBLE ? kw.code : 0;
        if (scanner.implicit_context || (reader.initialflag && !paren_or_equals))
            return double_complex_word(kw) ? (int16_t)tok_PRECISION : kw.code;
        return 0;
    }
    if (kw.code == tok_FUNCTION) return is_letter_char(next) ? kw.code : 0;
    if (kw.code == tok_TO) return scanner.last_token_class == tok_GO || is_letter_char(next) ? kw.code : 0;
    if (ctx & kw_statement_start) return next != '=' ? kw.code : 0;
    return kw.code;
}

// Whether the word, found as the given row or not found, is a keyword here.
// For a word in the table the blanks after it are consumed, because the
// decision looks at the character that follows them.
static int16_t decide_found(const KeywordRow *kw, const char *name) {
    int16_t code = 0;
    if (kw != nullptr) {
        skip_white_space();
        int next = reader.curr_char;
        if (settings.tokens) {
            std::fprintf(run.list_file, "\nkeyword %s: initialflag=%d ", name, (int)reader.initialflag);
            std::fprintf(run.list_file, "context=%o, next char=%c %o", (unsigned)kw->context, source_byte(next),
                         (unsigned)source_byte(next));
        }
        code = decide_keyword(*kw, next);
    }
    if (code == 0) return not_a_keyword();
    if (reader.initialflag) scanner.stmt_keyword = code;
    if (kw->context & kw_ends_start) reader.initialflag = false;
    return code;
}

// The row is found by one hash and told by one comparison of two words.
int16_t keyword_code_padded(const char *name, unsigned length, uint32_t hash) {
    static_assert(longest_keyword < sizeof keyword_words[0], "a keyword and its padding fit two words");
    const uint16_t row = keyword_hash.slot[hash % keyword_slots];
    if (row == keyword_slot_empty || keyword_length.of[row] != length) return decide_found(nullptr, name);
    uint64_t word[2];
    std::memcpy(word, name, sizeof word);
    if (word[0] != keyword_words[row][0] || word[1] != keyword_words[row][1]) return decide_found(nullptr, name);
    return decide_found(&keyword_table[row], name);
}

int16_t not_a_keyword() {
    if (reader.initialflag) scanner.stmt_keyword = (int16_t)tok_identifier;
    reader.initialflag = false;
    return 0;
}
