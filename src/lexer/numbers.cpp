// Numeric constants. Blanks are insignificant inside digit strings, so the
// reader is advanced over white space after every digit; whether a '.' is a
// decimal point or starts an operator, and whether a '(' opens a complex
// constant, is decided by looking at the raw line ahead.
#include "lexer/numbers.h"

#include <cmath>
#include <cstdio>

#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "lexer/reader.h"
#include "lexer/scanner.h"

// Exponents beyond this already give 0 or infinity as a double.
constexpr int32_t exponent_cap = 9999;

static const char not_stored[] = "Not stored";

int16_t integer_part_value(double part) {
    if (!(part >= 0.0)) return 0;  // never negative; guards a NaN all the same
    if (part >= 4294967296.0) return -1;
    return (int16_t)(uint16_t)(uint32_t)part;
}

int32_t hollerith_count(double part) {
    if (!(part >= 0.0)) return 0;
    if (part >= 2147483647.0) return INT32_MAX;
    return (int32_t)part;
}

static void skip_white() { skip_white_space(); }

static void finish_integer(Token *token, double part) {
    token->tclass = tok_integer_const;
    token->value.integer = integer_part_value(part);
    token->digits = part < 4294967295.0 ? (uint32_t)part : UINT32_MAX;
    if (settings.tokens) std::fprintf(run.list_file, "\nInteger const:\t\t%d", (int)token->value.integer);
}

// Moves along the digit string. The reader's inline-comment test looks at
// the character after the one it moves to, so when the H of a hollerith
// comes in, the reader is told that the constant's text lies ahead: a '!'
// counted into the constant is text, not a comment.
static void advance_in_digits(bool hollerith_possible) {
    if (hollerith_possible && upper_char(reader.next_char) == 'H') reader.in_string = true;
    advance();
}

// Advances over a hollerith constant, `after` of whose characters lie from
// the lookahead on. The reader ends the line at a '!' after the character it
// moves to, judging by in_string and by whether that character is a quote;
// in_string is set for this step so that a '!' counted into the constant is
// text and one right after it starts a comment, whatever quotes it holds.
static void advance_in_hollerith(int32_t after) {
    bool counted = reader.next_char != '\n';   // a line break is no character of it
    bool quote = reader.next_char == '\'';
    bool text_follows = after >= (counted ? 2 : 1);
    bool last_comes_in = counted && after == 1;
    reader.in_string = text_follows ? !quote : last_comes_in && quote;
    bool tab_miscounted = last_comes_in && reader.next_char == '\t';
    advance();
    // A tab as the last character is text, though the step counted it.
    if (tab_miscounted) reader.tab_count--;
    reader.in_string = true;
}

// A number at curr_char: a digit, or a '.' followed by a digit.
void scan_number(Token *token) {
    reader.initialflag = false;
    double part = 0.0;
    int16_t code = tok_integer_const;
    bool digit_seen = false;
    // The label of a DO statement is an integer whatever follows it:
    // DO 10 E = 1, N must not read an exponent, nor DO 10 H = ... a hollerith.
    const bool integer_only = scanner.type_length_context || scanner.last_token_class == tok_DO;

    while (is_digit_char(reader.curr_char)) {
        part = part * 10.0 + (reader.curr_char - '0');
        digit_seen = true;
        advance_in_digits(!integer_only && part >= 1.0);
        while (is_white_char(reader.curr_char)) advance_in_digits(!integer_only && part >= 1.0);
    }

    if (integer_only) {
        if (!digit_seen) {
            report_message_here(MessageId::integer_expected);
            advance();
        }
        finish_integer(token, part);
        return;
    }

    if (upper_char(reader.curr_char) == 'H') {
        int32_t count = hollerith_count(part);
        advance_in_hollerith(count);
        if (count == 0) {
            reader.in_string = false;
            report_message_here(MessageId::zero_length_hollerith);
            token->tclass = tok_illegal;
            if (settings.tokens) std::fprintf(run.list_file, "\nILLEGAL TOKEN");
        } else {
            scan_hollerith(token, count);
        }
        return;
    }

    double fraction = 0.0, scale = 1.0;
    if (reader.curr_char == '.' && !looks_like(tok_relop)) {
        code = tok_real_const;
        advance();
        skip_white();
        while (is_digit_char(reader.curr_char)) {
            fraction = fraction * 10.0 + (reader.curr_char - '0');
            scale *= 0.1;
            advance();
            skip_white();
        }
    }

    // The value of a real constant serves only the trace.
    double mantissa = 0.0;
    if (settings.tokens) mantissa = scale * fraction + part;

    int letter = upper_char(reader.curr_char);
    if ((letter == 'E' || letter == 'D') && !(code == tok_integer_const && scanner.format_context)) {
        code = letter == 'E' ? tok_real_const : tok_double_const;
        advance();
        int sign = 1;
        if (reader.curr_char == '+' || reader.curr_char == '-') {
            if (reader.curr_char == '-') sign = -1;
            advance();
        }
        int32_t exponent = 0;
        if (!is_digit_char(reader.curr_char)) {
            report_message_here(MessageId::badly_formed_real);
        } else {
            while (is_digit_char(reader.curr_char)) {
                exponent = exponent * 10 + (reader.curr_char - '0');
                if (exponent > exponent_cap) exponent = exponent_cap;
                advance();
            }
        }
        if (settings.tokens && mantissa != 0.0) mantissa *= std::pow(10.0, sign * exponent);
    }

    token->tclass = code;
    if (code == tok_integer_const) {
        finish_integer(token, part);
    } else if (code == tok_real_const) {
        token->value.dbl = mantissa;
        if (settings.tokens) std::fprintf(run.list_file, "\nReal const:\t\t%g", mantissa);
    } else {
        token->value.dbl = mantissa;
        if (settings.tokens) std::fprintf(run.list_file, "\nDouble const:\t\t%lg", mantissa);
    }
}

// Consumes the counted characters after the H. The text is not kept; a
// count running past the statement's end stops there without complaint.
void scan_hollerith(Token *token, int32_t count) {
    reader.in_string = true;
    reader.initialflag = false;
    for (int32_t i = 0; i < count; i++) {
        while (reader.curr_char == '\n') advance_in_hollerith(count - i);
        if (reader.curr_char == eos_mark || reader.curr_char == eof_mark) break;
        advance_in_hollerith(count - i - 1);
    }
    reader.in_string = false;
    token->tclass = tok_hollerith;
    token->value.text = not_stored;
    if (settings.tokens) std::fprintf(run.list_file, "\nHollerith:\t\t%s", not_stored);
}

// An optional sign and the blanks around it, before a part of a complex
// constant; returns -1 for a minus.
static int scan_sign() {
    int sign = 1;
    if (reader.curr_char == '+' || reader.curr_char == '-') {
        if (reader.curr_char == '-') sign = -1;
        advance();
        skip_white();
    }
    return sign;
}

// The value a part of a complex constant contributes, as a double.
static double complex_part(const Token &part, int sign) {
    if (part.tclass == tok_integer_const) return (double)part.value.integer * sign;
    if (part.tclass == tok_real_const || part.tclass == tok_double_const) return sign * part.value.dbl;
    return 0.0;
}

// A complex constant at '(', whose form looks_like has already checked on
// the raw line; only the real part is kept. Kept out of line: complex
// constants are rare, and inlined it makes the scanner of every punctuation
// mark save more registers.
[[gnu::noinline]] void scan_complex(Token *token) {
    reader.initialflag = false;
    advance();
    skip_white();
    int sign = scan_sign();
    if (settings.tokens) {
        std::fprintf(run.list_file, "\nComplex const:(");
        if (sign < 0) std::fprintf(run.list_file, " -");
    }
    scan_number(token);
    token->value.dbl = complex_part(*token, sign);
    const bool double_part = token->tclass == tok_double_const;
    token->tclass = tok_complex_const;

    // The separators are skipped only when present: the raw line can hold
    // text past the column limit that the reader never delivers, and an
    // end-of-statement mark must never be swallowed.
    skip_white();
    if (reader.curr_char == ',') advance();
    skip_white();
    sign = scan_sign();
    if (settings.tokens) {
        std::fprintf(run.list_file, "\n,");
        if (sign < 0) std::fprintf(run.list_file, " -");
    }
    Token imaginary{};
    scan_number(&imaginary);
    if (settings.dcomplex && (double_part || imaginary.tclass == tok_double_const))
        token->subclass = double_complex_parts;
    skip_white();
    if (reader.curr_char == ')') advance();
    if (settings.tokens) std::fprintf(run.list_file, "\n)");
}

static int skip_white_at(const char *text, int i) {
    while (is_white_char((unsigned char)text[i])) i++;
    return i;
}

// Reads the line buffer from the character after curr_char without moving
// the reader.
int looks_like(int kind) {
    if (settings.linebreak && reader.next_line != reader.curr_line) return 0;
    if (reader.next_index < 0) return 0;
    // Past the last line the buffer holds no text of this statement, only
    // what an earlier line left beyond its end.
    if (reader.next_char == eof_mark) return 0;
    const char *text = reader.line_buf;
    int i = reader.next_index;

    if (kind == tok_complex_const) {
        i = see_a_number(text, i);
        if (i < 0) return 0;
        i = skip_white_at(text, i);
        if (text[i] != ',') return 0;
        i = see_a_number(text, i + 1);
        if (i < 0) return 0;
        i = skip_white_at(text, i);
        return text[i] == ')' ? 1 : 0;
    }
    if (kind == tok_relop) {
        int c = (unsigned char)text[i];
        if (!is_letter_char(c)) return 0;
        c = upper_char(c);
        if (c == 'D') return 0;
        if (c != 'E') return 1;
        return upper_char((unsigned char)text[i + 1]) == 'Q' ? 1 : 0;
    }
    return 0;
}

// The index just after a number (sign, digits with blanks, fraction,
// exponent) starting at text[i], or -1 if there is none.
int see_a_number(const char *text, int i) {
    int start = i;
    bool digit_seen = false;
    i = skip_white_at(text, i);
    if (text[i] == '+' || text[i] == '-') i = skip_white_at(text, i + 1);
    while (is_digit_char((unsigned char)text[i])) {
        digit_seen = true;
        i = skip_white_at(text, i + 1);
    }
    if (text[i] == '.') {
        i = skip_white_at(text, i + 1);
        while (is_digit_char((unsigned char)text[i])) {
            digit_seen = true;
            i = skip_white_at(text, i + 1);
        }
    }
    if (!digit_seen) return -1;
    int letter = upper_char((unsigned char)text[i]);
    if (letter == 'E' || letter == 'D') {
        i++;
        if (text[i] == '+' || text[i] == '-') i++;
        if (!is_digit_char((unsigned char)text[i])) return -1;
        while (is_digit_char((unsigned char)text[i])) i++;
    }
    if (settings.debug) {
        std::fprintf(run.list_file, "\nsee_a_number: ");
        for (int k = start; k < i; k++) std::fprintf(run.list_file, "%c", text[k]);
    }
    return i;
}
