// The token scanner: one token per call from the reader's character stream.
// Names go to keyword recognition with their context, numbers to the
// numeric scanner; everything else is recognised here.
#include "lexer/scanner.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/keywords.h"
#include "lexer/numbers.h"
#include "lexer/reader.h"
#include "names/identifier_table.h"

Scanner scanner;
Token yylval;

// The Fortran character set from code 32 upward: a character belongs to it
// exactly when the map holds the character itself at its position.
static constexpr char fortran_set[] =
    " xxx$xx'()*+,-./0123456789:xx=xxxABCDEFGHIJKLMNOPQRSTUVWXYZxxxx_xabcdefghijklmnopqrstuvwxyz";
static_assert(sizeof fortran_set - 1 == 91);

// The same set as a table over the reader's character values that are bytes.
struct ByteSet {
    bool member[256];
};
static constexpr ByteSet fortran_bytes = [] {
    ByteSet set{};
    for (int c = 32; c <= 122; c++) set.member[c] = fortran_set[c - 32] == c;
    return set;
}();

// Letters, digits and '_', by byte.
static constexpr ByteSet name_bytes = [] {
    ByteSet set{};
    for (int c = 0; c < 256; c++) set.member[c] = is_letter_char(c) || is_digit_char(c) || c == '_';
    return set;
}();

struct DottedWord {
    const char *text;
    int16_t code;
    uint16_t subclass;
};

// Searched in this order.
static constexpr DottedWord dotted_words[] = {
    {"FALSE", tok_logical_const, 0}, {"TRUE", tok_logical_const, 1},
    {"EQ", tok_relop, 0},            {"NE", tok_relop, 1},
    {"LE", tok_relop, 2},            {"LT", tok_relop, 3},
    {"GE", tok_relop, 4},            {"GT", tok_relop, 5},
    {"AND", tok_and, 0},             {"OR", tok_or, 0},
    {"EQV", tok_eqv, 0},             {"NEQV", tok_neqv, 0},
    {"NOT", tok_not, 0},
};

constexpr unsigned max_dotted_length = 7;

static void trace(const char *format, const char *text) {
    if (settings.tokens) std::fprintf(run.list_file, format, text);
}

// Digits in columns 1 to 5. A blank ends the label, so 1 0 is two labels.
// The trace shows the label as written: five digits can exceed the 16 bits
// the token keeps.
[[gnu::noinline]] static void scan_label(Token *token) {
    uint32_t value = 0;
    while (is_digit_char(reader.curr_char) && reader.curr_col < 6) {
        value = value * 10 + (uint32_t)(reader.curr_char - '0');
        advance();
    }
    token->tclass = tok_label;
    token->subclass = (uint16_t)value;
    token->digits = value;
    if (settings.tokens) std::fprintf(run.list_file, "\nLabel:\t\t\t%d", (int)value);
}

[[gnu::noinline]] static void scan_letter(Token *token) {
    token->tclass = tok_letter;
    token->subclass = (uint16_t)upper_char(reader.curr_char);
    if (settings.tokens) std::fprintf(run.list_file, "\nLetter:\t\t\t%c", (int)token->subclass);
    advance();
}

static bool is_name_char(int c) { return c >= 0 && c < 256 && name_bytes.member[c]; }

// The stored part of a name, upper-cased, zero beyond its length so that
// its hash and its comparisons can take it a word at a time.
struct ScannedName {
    alignas(8) char text[max_name_length + 1];
    unsigned length;

    // Only letters, digits and '_' come here, and of these only the
    // lower-case letters lie at or above 'a'.
    static char upper(int c) { return (char)(c - (c >= 'a' ? 'a' - 'A' : 0)); }
    void keep(int c) {
        if (length < max_name_length) text[length++] = upper(c);
    }
    // hash_text of the stored text: each group of four characters is one
    // big-endian word of the XOR, and the zeros past the text add nothing.
    uint32_t hash() const {
        uint64_t q[sizeof text / 8];
        std::memcpy(q, text, sizeof text);
        uint64_t x = 0;
        for (uint64_t w : q) x ^= w;
        return from_big_endian((uint32_t)x ^ (uint32_t)(x >> 32));
    }
    // The same over the first six characters, for sixchar.
    uint32_t hash_six() const {
        uint32_t w[2];
        std::memcpy(w, text, sizeof w);
        return from_big_endian(w[0]) ^ (from_big_endian(w[1]) & 0xFFFF0000u);
    }
    // Four bytes as they were read from memory into a word, as the big-endian
    // word they make.
    static uint32_t from_big_endian(uint32_t w) {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(w);
        return w;
    }
};
static_assert(sizeof ScannedName::text % 8 == 0, "the stored text is read a word at a time");

// The slots of names scanned in this module, by their first eight
// characters: most names come back many times, and a name keeps its slot
// until the module's tables are emptied (the generation of the name tables
// tells).
struct NameCache {
    struct Entry {
        uint64_t text;        // the name's characters, zero beyond its length
        uint32_t generation;
        uint16_t slot;
        uint8_t length;       // 0 for an entry never filled
    };
    static constexpr unsigned size_bits = 8;
    Entry entry[1u << size_bits];
};
static NameCache name_cache;

constexpr unsigned cached_name_length = 8;

// The identifier's slot: from the cache, else from the hash table.
static uint16_t identifier_slot(const ScannedName &n, uint32_t hash, uint32_t h) {
    if (n.length > cached_name_length) return enter_identifier_hashed(n.text, h);
    uint64_t text;
    std::memcpy(&text, n.text, sizeof text);
    NameCache::Entry &e = name_cache.entry[(hash * 2654435761u) >> (32 - NameCache::size_bits)];
    if (e.length == n.length && e.text == text && e.generation == names.generation) return e.slot;
    const uint16_t slot = enter_identifier_hashed(n.text, h);
    e.text = text;
    e.generation = names.generation;
    e.slot = slot;
    e.length = (uint8_t)n.length;
    return slot;
}

// A name, then in FORMAT items an edit descriptor such as F10.2, else a
// keyword or an identifier.
static void scan_identifier(Token *token) {
    ScannedName n{};
    n.keep(reader.curr_char);
    for (;;) {
        // The rest of a name usually lies in the plain prefix of the line:
        // the steps onto its characters are taken at once.
        const int i = reader.next_index + 1;
        if (is_name_char(reader.next_char) && i < reader.plain_end &&
            name_bytes.member[(unsigned char)reader.line_buf[i]]) {
            const char *line = reader.line_buf;
            int end = i + 1;
            while (end < reader.plain_end && name_bytes.member[(unsigned char)line[end]]) end++;
            // The characters stepped onto are line[i - 1, end - 1); the last
            // name character, line[end - 1], becomes the lookahead.
            const unsigned steps = (unsigned)(end - i);
            const unsigned room = max_name_length - n.length;
            const unsigned take = steps < room ? steps : room;
            for (unsigned k = 0; k < take; k++) n.text[n.length + k] = ScannedName::upper((unsigned char)line[i - 1 + (int)k]);
            n.length += take;
            advance_in_prefix((int)steps);
        }
        advance();
        if (!is_name_char(reader.curr_char)) break;
        n.keep(reader.curr_char);
    }
    char *name = n.text;
    unsigned length = n.length;
    name[length] = '\0';

    if (scanner.format_context && reader.curr_char == '.' && is_digit_char(reader.next_char)) {
        do {
            if (length < max_name_length) name[length++] = (char)reader.curr_char;
            advance();
        } while (is_digit_char(reader.curr_char));
        name[length] = '\0';
        token->tclass = tok_edit_descriptor;
        token->value.integer = 0;
        trace("\nEdit descriptor:\t%s", name);
        return;
    }

    const uint32_t hash = n.hash();
    int16_t code = keyword_code(name, length, hash);
    if (code != 0) {
        token->tclass = code;
        token->value.integer = 0;
        trace("\nKeyword:\t\ttok_%s", name);
    } else {
        // hash_name: with sixchar, only the first six characters count.
        const uint32_t h = settings.sixchar && length > 6 ? n.hash_six() : hash;
        token->tclass = tok_identifier;
        token->value.integer = (int16_t)identifier_slot(n, hash, h);
        trace("\nIdentifier:\t\t%s", name);
    }
}

static void skip_line_breaks() {
    while (reader.curr_char == '\n') advance();
}

// Advances after a quote inside a constant. What comes in is the second
// quote of a pair, a line break, or the first character past the constant;
// the reader must judge a '!' after it as it does outside a constant (text
// after a quote, a comment after anything else), so it is told, for this
// step, that no constant is open.
static void advance_after_quote() {
    reader.in_string = false;
    advance();
    reader.in_string = true;
}

// A quoted constant; a doubled quote stands for one quote, and line breaks
// inside it are dropped.
[[gnu::noinline]] static void scan_string(Token *token) {
    char text[max_string_length + 1];
    unsigned stored = 0;
    uint32_t counted = 0;

    reader.initialflag = false;
    reader.in_string = true;
    advance();
    for (;;) {
        skip_line_breaks();
        if (reader.curr_char == eos_mark || reader.curr_char == eof_mark) {
            report_message_here(MessageId::closing_quote_missing);
            break;
        }
        if (reader.curr_char == '\'') {
            advance_after_quote();
            while (reader.curr_char == '\n') advance_after_quote();
            if (reader.curr_char != '\'') break;
        }
        if (stored < max_string_length) text[stored++] = (char)reader.curr_char;
        counted++;
        advance();
    }
    text[stored] = '\0';

    // The text lives until the end of the run, as the parser may keep it.
    char *copy = (char *)std::malloc(stored + 1);
    if (copy == nullptr) {
        print_stderr("Out of space at line %u\n", (unsigned)reader.curr_line);
        static char empty[] = "";
        copy = empty;
    } else {
        std::memcpy(copy, text, stored + 1);
    }

    if (counted == 0) report_message(MessageId::zero_length_string, reader.curr_line, reader.curr_col);
    reader.in_string = false;
    token->tclass = tok_string;
    token->value.text = copy;
    trace("\nString:\t\t\t%s", copy);
}

// .EQ., .TRUE. and the like.
[[gnu::noinline]] static void scan_dotted_word(Token *token) {
    char word[max_dotted_length + 1];
    unsigned length = 0;

    reader.initialflag = false;
    advance();
    while (is_letter_char(reader.curr_char)) {
        if (length < max_dotted_length) word[length++] = (char)upper_char(reader.curr_char);
        advance();
    }
    word[length] = '\0';
    if (reader.curr_char == '.')
        advance();
    else
        report_message_here(MessageId::badly_formed_operator);

    for (const DottedWord &row : dotted_words) {
        if (std::strcmp(row.text, word) == 0) {
            token->tclass = row.code;
            token->subclass = row.subclass;
            token->value.text = row.text;
            trace("\nDotted keyword:\t\t%s", row.text);
            return;
        }
    }
    report_message_here(MessageId::unknown_operator);
    token->tclass = tok_illegal;
    if (settings.tokens) std::fprintf(run.list_file, "\nILLEGAL TOKEN");
}

// Operators, parentheses and the end of statement; a '(' where a complex
// constant may stand, and that is not a subscript or an argument list,
// is tried as one.
static void scan_punctuation(Token *token) {
    int c = reader.curr_char;
    reader.initialflag = false;
    if (c == '*' && reader.next_char == '*') {
        token->tclass = tok_power;
        if (settings.tokens) std::fprintf(run.list_file, "\nPunctuation:\t\t**");
        advance();
    } else if (c == '/' && reader.next_char == '/') {
        token->tclass = tok_concat;
        if (settings.tokens) std::fprintf(run.list_file, "\nPunctuation:\t\t//");
        advance();
    } else if (c == '(' && scanner.expr_context && scanner.last_token_class != tok_identifier &&
               looks_like(tok_complex_const)) {
        scan_complex(token);
        return;
    } else {
        token->tclass = (int16_t)c;
        if (settings.tokens) {
            if (c == eos_mark)
                std::fprintf(run.list_file, "\n\t\t\tEOS");
            else
                std::fprintf(run.list_file, "\nPunctuation:\t\t%c", c);
        }
    }
    advance();
}

// What a character value can begin, for the skipping and the dispatch of
// yylex. The values run from the end-of-input mark (-1) to a moved DEL.
enum CharKind : uint8_t {
    kind_illegal,     // outside the Fortran character set
    kind_white,
    kind_mark,        // the end-of-statement or end-of-input mark
    kind_digit,
    kind_letter,
    kind_underscore,
    kind_quote,
    kind_dot,
    kind_other,       // the rest of the set: punctuation
};
struct CharKinds {
    CharKind of[del_char + 2];
};
static constexpr CharKinds char_kinds = [] {
    CharKinds k{};
    for (int c = eof_mark; c <= del_char; c++) {
        CharKind kind = kind_illegal;
        if (c == eof_mark || c == eos_mark) kind = kind_mark;
        else if (is_white_char(c)) kind = kind_white;
        else if (is_digit_char(c)) kind = kind_digit;
        else if (is_letter_char(c)) kind = kind_letter;
        else if (c == '_') kind = kind_underscore;
        else if (c == '\'') kind = kind_quote;
        else if (c == '.') kind = kind_dot;
        else if (c >= 0 && c < 256 && fortran_bytes.member[c]) kind = kind_other;
        k.of[c + 1] = kind;
    }
    return k;
}();

static CharKind kind_of(int c) { return char_kinds.of[c + 1]; }

// Skips white space and characters that cannot start a token, reporting
// the latter; in the label field only digits can. Returns the kind of the
// character the token starts with.
static CharKind skip_to_token() {
    for (;;) {
        CharKind kind = kind_of(reader.curr_char);
        if (kind == kind_white) {
            // A single blank before a character that is none: one step.
            if (!is_white_char(reader.next_char))
                advance();
            else
                skip_white_space();
            continue;
        }
        if (kind == kind_mark) return kind;
        if (reader.curr_col < 6) {
            if (kind == kind_digit) return kind;
        } else if (kind != kind_illegal) {
            return kind;
        }
        report_message_here(MessageId::illegal_character);
        advance();
    }
}

int yylex() {
    // The token is built where the parser takes it from.
    Token &token = yylval;
    token = Token{};

    if (reader.curr_char == eof_mark) {
        token.tclass = tok_eof;
    } else {
        const CharKind kind = skip_to_token();
        token.line = reader.curr_line;
        token.col = (uint8_t)reader.curr_col;
        switch (kind) {
        case kind_mark:
            if (reader.curr_char == eof_mark)
                token.tclass = tok_eof;
            else
                scan_punctuation(&token);
            break;
        case kind_digit:
            if (reader.curr_col < 6)
                scan_label(&token);
            else
                scan_number(&token);
            break;
        case kind_letter:
            if (scanner.letter_context)
                scan_letter(&token);
            else
                scan_identifier(&token);
            break;
        case kind_underscore:
            scan_identifier(&token);
            break;
        case kind_quote:
            scan_string(&token);
            break;
        case kind_dot:
            if (is_digit_char(reader.next_char))
                scan_number(&token);
            else if (is_letter_char(reader.next_char))
                scan_dotted_word(&token);
            else
                scan_punctuation(&token);
            break;
        default:
            scan_punctuation(&token);
            break;
        }
    }
    if (token.tclass == tok_eof) {
        token.line = reader.curr_line;
        token.col = (uint8_t)reader.curr_col;
    } else if (token.tclass == tok_eos) {
        scanner.implicit_context = false;
        scanner.letter_context = false;
    }
    scanner.last_token_class = token.tclass;
    return token.tclass;
}
