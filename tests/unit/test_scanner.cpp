#include <gtest/gtest.h>

#include <random>
#include <string>

#include "scan_harness.h"

namespace {

using namespace scan_test;

struct Case {
    const char *source;
    unsigned flags;
    const char *tokens;
    unsigned errors = 0;
    unsigned warnings = 0;
    const char *message = nullptr;  // must appear in the report output
    int initial_at = -1;
};

void check(const Case &c) {
    Scan s = scan(c.source, c.flags, c.initial_at);
    EXPECT_EQ(s.tokens, c.tokens) << c.source;
    EXPECT_EQ(s.errors, c.errors) << c.source << "\n" << s.output;
    EXPECT_EQ(s.warnings, c.warnings) << c.source << "\n" << s.output;
    if (c.message) {
        EXPECT_NE(s.output.find(c.message), std::string::npos) << c.source << "\n" << s.output;
    }
}

TEST(Scanner, NumericConstants) {
    const Case cases[] = {
        {"I = 1 000", none, "id:I = int:1000 eos"},
        // Low 16 bits read as a signed number, exact for everything below 2^32.
        {"I = 65535 + 32768 + 65536", none, "id:I = int:-1 + int:-32768 + int:0 eos"},
        {"I = 4294901761 + 4294967296 + 99999999999999999999", none, "id:I = int:1 + int:-1 + int:-1 eos"},
        {"X = 1.5 E3", none, "id:X = real:1500 eos"},
        {"X = 1.5E 3", none, "id:X = real:1.5 int:3 eos", 1, 0, "Error near line 1 col 15: Badly formed real constant"},
        {"L = 1.EQ.2", none, "id:L = int:1 relop:0 int:2 eos"},
        {"L = 1.EQV.X", none, "id:L = int:1 .eqv. id:X eos"},
        {"L = 1.AND.X", none, "id:L = int:1 .and. id:X eos"},
        {"X = 1.E5 + 1.D0 + 1.5D-3", none, "id:X = real:100000 + dble:1 + dble:0.0015 eos"},
        {"X = .5 + 5. + 2E10", none, "id:X = real:0.5 + real:5 + real:2e+10 eos"},
        {"X = 5.E", none, "id:X = real:5 eos", 1, 0, "Badly formed real constant"},
        {"X = 1.0E99999 + 0.0E99999 + 1.0E-99999", none, "id:X = real:inf + real:0 + real:0 eos"},
        // The label of a DO is an integer whatever letter follows.
        {"DO 10 E = 1, N", none, "DO int:10 id:E = int:1 , id:N eos"},
        {"DO 10 H = 1, 2", none, "DO int:10 id:H = int:1 , int:2 eos"},
        {"DO 10 D1 = 1.5, 2", none, "DO int:10 id:D1 = real:1.5 , int:2 eos"},
    };
    for (const Case &c : cases) check(c);
}

TEST(Scanner, Holleriths) {
    const Case cases[] = {
        {"X = 3H)+, + 1", none, "id:X = holl:Not stored + int:1 eos"},
        {"X = 3H A B", none, "id:X = holl:Not stored id:B eos"},
        {"X = 5HAB", none, "id:X = holl:Not stored eos"},
        {"X = 65536HAB, Y", none, "id:X = holl:Not stored eos"},
        {"X = 99999999999HAB, Y", none, "id:X = holl:Not stored eos"},
        {"X = 0HAB", none, "id:X = illegal id:AB eos", 1, 0, "Zero-length hollerith constant"},
        // A '!' counted into the constant is text, wherever it stands and
        // whatever quotes the constant holds; right after the constant, or
        // where no constant is, it starts a comment.
        {"X = 1H! + 1", none, "id:X = holl:Not stored + int:1 eos"},
        {"X = 2HA!, 2 H!!, 3H!B!, 2H'!, 3HA'!, Y", none,
         "id:X = holl:Not stored , holl:Not stored , holl:Not stored , holl:Not stored , holl:Not stored , id:Y eos"},
        {"X = 1HA! note", none, "id:X = holl:Not stored eos"},
        {"X = 3HABC! note", none, "id:X = holl:Not stored eos"},
        {"X = 2HA'! note", none, "id:X = holl:Not stored eos"},
        {"      X = 2HA\n     +B! note\n", none, "id:X = holl:Not stored eos"},
        {"      X = 3HA\n     +!B, Y\n", none, "id:X = holl:Not stored , id:Y eos"},
        {"X = 0H! note", none, "id:X = illegal eos", 1, 0, "Zero-length hollerith constant"},
        {"X = 0H'! note", none, "id:X = illegal str'! note' eos", 2, 0, "Closing quote missing from string"},
        {"X = 2HAB'!C'", none, "id:X = holl:Not stored str'!C' eos"},
        {"CHARACTER*8 H! note", type_length, "CHARACTER * int:8 id:H eos"},
    };
    for (const Case &c : cases) check(c);
}

TEST(Scanner, ContextFlags) {
    const Case cases[] = {
        {"FORMAT(2E10.3, F8.2, 3HA,B, 1X)", format,
         "FORMAT ( int:2 edit , edit , holl:Not stored , int:1 id:X ) eos"},
        {"CHARACTER*8 HELLO", type_length, "CHARACTER * int:8 id:HELLO eos"},
        {"CHARACTER*8 HELLO", none, "CHARACTER * holl:Not stored eos"},
        {"CHARACTER*.5 X", type_length, "CHARACTER * int:0 int:5 id:X eos", 1, 0, "integer expected"},
        {"(A-H, o - z)", letter, "( letter:A - letter:H , letter:O - letter:Z ) eos"},
        // Letter context ends with the statement.
        {"      (A)\n      AB = 1\n", letter, "( letter:A ) eos id:AB = int:1 eos"},
        {"X = (1.0, -2.5)", expr, "id:X = cplx:1 eos"},
        {"X = (-1, 2) + ( + 2.5E1 , 3 )", expr, "id:X = cplx:-1 + cplx:25 eos"},
        {"X = A(1.0, -2.5)", expr, "id:X = id:A ( real:1 , - real:2.5 ) eos"},
        {"X = (1.0, -2.5)", none, "id:X = ( real:1 , - real:2.5 ) eos"},
        {"X = (1.0, 2.0", expr, "id:X = ( real:1 , real:2 eos"},
        {"X = (1.0, A)", expr, "id:X = ( real:1 , id:A ) eos"},
        // A '(' ending its line is no complex constant while line breaks count.
        {"      X = (\n     +1.0, 2.0)\n", expr, "id:X = ( real:1 , real:2 ) eos"},
        {"      X = (\n     +1.0, 2.0)\n", expr | no_linebreak, "id:X = cplx:1 eos"},
        // At the end of the file nothing follows the last character, whatever
        // an earlier, longer line left in the buffer.
        {"      X = AAAAAAAAAAAA\n      Y = 1.\n", no_linebreak, "id:X = id:AAAAAAAAAAAA eos id:Y = real:1 eos"},
        {"      X = B1.0, 2.0)\n      Y = (\n", expr | no_linebreak, "id:X = id:B1 real:0 , real:2 ) eos id:Y = ( eos"},
    };
    for (const Case &c : cases) check(c);
}

TEST(Scanner, CharacterConstants) {
    const Case cases[] = {
        {"C = 'IT''S'", none, "id:C = str'IT'S' eos"},
        {"C = ''//'A!B'", none, "id:C = str'' // str'A!B' eos", 0, 1,
         "Warning near line 1 col 13: Zero-length string not allowed\n"},
        {"C = 'ABC", none, "id:C = str'ABC' eos", 1, 0, "Closing quote missing from string"},
        {"      C = 'AB\n     +CD'\n", none, "id:C = str'ABCD' eos"},
        {"      C = 'AB\n     +CD'\n", no_linebreak, "id:C = str'ABCD' eos"},
        // A '!' after a doubled quote is text; after the closing quote it
        // starts a comment, also when the closing quote follows a pair.
        {"C = 'SAY ''NO''!'", none, "id:C = str'SAY 'NO'!' eos"},
        {"C = '''!'//'A'''! note", none, "id:C = str''!' // str'A'' eos"},
        {"C = ''! note", none, "id:C = str'' eos", 0, 1, "Zero-length string not allowed"},
        {"      C = 'A'\n     +'!B'\n", none, "id:C = str'A'!B' eos"},
        {"      C = 'A'\n     +'!B'\n", no_linebreak, "id:C = str'A'!B' eos"},
        {"X = F('A')! note", none, "id:X = id:F ( str'A' ) eos"},
        {"      C = 'A'\n     +! note\n", none, "id:C = str'A' eos"},
    };
    for (const Case &c : cases) check(c);
}

// Continuation lines: with line breaks off the text after the mark joins the
// line before it directly, blanks after the mark dropped; with them on the
// break separates tokens. A carriage return before the line feed is no text.
TEST(Scanner, ContinuationLinesJoinOrBreak) {
    const Case cases[] = {
        {"      X = AL\n     &   PHA\n", no_linebreak, "id:X = id:ALPHA eos"},
        {"      X = AL\n     &   PHA\n", none, "id:X = id:AL id:PHA eos"},
        {"      X = 1\n     &\n     &   +2\n", no_linebreak, "id:X = int:1 + int:2 eos"},
        {"      X = 1\r\n     &+2\r\n      Y = 3\r\n", none, "id:X = int:1 + int:2 eos id:Y = int:3 eos"},
        {"      X = 1\n     0Y = 2\n", none, "id:X = int:1 eos id:Y = int:2 eos"},
        // A continuation line that opens the source loses none of its text.
        {"     &X = 1\n", none, "id:X = int:1 eos", 0, 1, "Continuation mark found in first statement of file"},
        {"     &X = 1\n", no_linebreak, "id:X = int:1 eos", 0, 1, "Continuation mark found in first statement of file"},
        {"     &   X = 1\n", no_linebreak, "id:X = int:1 eos", 0, 1},
        {"     &\n      X = 1\n", no_linebreak, "id:X = int:1 eos", 0, 1},
    };
    for (const Case &c : cases) check(c);
}

TEST(Scanner, TabsAreCountedOutsideConstantsOnly) {
    const struct {
        const char *source;
        unsigned tabs;
    } cases[] = {
        {"C = '\tA\tB'", 0},
        {"C = 'A'\t// 'B'\t", 2},
        {"X = 3H\tA\tB\t+ 1, 1H\t", 1},
        {"\tX = 1", 1},
    };
    for (const auto &c : cases) {
        scan(c.source);
        EXPECT_EQ(reader.tab_count, c.tabs) << c.source;
    }
}

TEST(Scanner, CharacterConstantKeepsTwoHundredCharactersWithinColumns) {
    // Line 1 runs to column 80; only columns 12 to 72 (61 characters) count.
    std::string line1 = "      C = '" + std::string(61, 'A') + std::string(8, 'Z') + "\n";
    std::string source = line1;
    for (int i = 0; i < 3; i++) source += "     +" + std::string(60, 'B') + "\n";
    source += "     +'\n";
    Scan s = scan(source);
    std::string expected = "id:C = str'" + std::string(61, 'A') + std::string(139, 'B') + "' eos";
    EXPECT_EQ(s.tokens, expected);
    EXPECT_EQ(s.errors, 0u);
}

TEST(Scanner, NamesAndDottedWords) {
    const Case cases[] = {
        {"abc_1 = _x2", none, "id:ABC_1 = id:_X2 eos"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ = 1", none, "id:ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 = int:1 eos"},
        {"L = X.EQ.Y", none, "id:L = id:X relop:0 id:Y eos"},
        {"L = X.EQ Y", none, "id:L = id:X relop:0 id:Y eos", 1, 0,
         "Error near line 1 col 15: Badly formed logical/relational operator or constant"},
        {"L = X.XOR.Y", none, "id:L = id:X illegal id:Y eos", 1, 0,
         "Unknown logical/relational operator or constant"},
        {"L = A.AND..NOT.B", none, "id:L = id:A .and. .not. id:B eos"},
        {"L = .TRUE. .OR. .false. .NEQV. A.NE.B.LE.C.LT.D.GE.E.GT.F", none,
         "id:L = log:1 .or. log:0 .neqv. id:A relop:1 id:B relop:2 id:C relop:3 id:D relop:4 id:E relop:5 id:F eos"},
        // Outside FORMAT items F8.2 is a name and a real constant.
        {"X = F8.2", none, "id:X = id:F8 real:0.2 eos"},
    };
    for (const Case &c : cases) check(c);
}

// Names of every length up to two words of the hash and past the stored
// length, in lower case and split over continuation lines, with and without
// sixchar (which hashes six characters only).
TEST(Scanner, NamesGetTheSlotsOfTheirText) {
    const char *const sources[] = {
        "a = ab + abc + abcd + abcde + abcdef + abcdefg + abcdefgh + abcdefghi",
        "x_1234567890_abcdefghijklmnopqrs = abcdefghijklmnopqrstuvwxyz0123456789 + Q9_",
        "      LONGNAM\n     1E1 = SHORT\n     2X + ABC\n     3DEFGHIJ\n",
    };
    for (int sixchar = 0; sixchar < 2; sixchar++) {
        for (const char *source : sources) {
            Scan s = scan(source, sixchar ? sixchar_names : none);
            EXPECT_EQ(s.misplaced_names, 0u) << source << " sixchar=" << sixchar;
            EXPECT_EQ(s.errors, 0u) << source << "\n" << s.output;
        }
    }
}

// Runs of blanks of every length up to a few words, ended by a name, a tab,
// an inline comment or column 72: the name after them stands where the
// columns put it, and what the end hides stays hidden.
TEST(Scanner, RunsOfBlanksEndWhereTheLineSaysSo) {
    for (unsigned k = 0; k <= 70; k++) {
        const std::string blanks(k, ' ');
        const unsigned after = 10 + k;   // the column after "      X =" and the blanks
        Scan plain = scan("      X =" + blanks + "Y\n");
        if (after <= 72) {
            EXPECT_EQ(plain.tokens, "id:X = id:Y eos") << k;
            ASSERT_GE(plain.positions.size(), 3u);
            EXPECT_EQ(plain.positions[2].second, after) << k;
        } else {
            EXPECT_EQ(plain.tokens, "id:X = eos") << k;
        }
        Scan tab = scan("      X =" + blanks + "\tY\n");
        const unsigned tab_stop = (after - 1) / 8 * 8 + 9;
        if (tab_stop <= 72) {
            ASSERT_GE(tab.positions.size(), 3u) << k;
            EXPECT_EQ(tab.positions[2].second, tab_stop) << k;
        } else {
            EXPECT_EQ(tab.tokens, "id:X = eos") << k;
        }
        EXPECT_EQ(scan("      X =" + blanks + "!Y\n").tokens, "id:X = eos") << k;
    }
}

// A tab or a zero byte in any column of the label field, or neither: the
// reader takes a line as a continuation exactly when continuation_index
// does, whichever way it tests the label field.
TEST(Scanner, LabelFieldDecidesContinuationAsContinuationIndexDoes) {
    for (int k = 0; k < 6; k++) {
        for (char b : {'\t', '\0', ' ', '9'}) {
            std::string second = "     1+ 2";
            second[(size_t)k] = b;
            const std::string source = "      A = 1\n" + second + "\n";
            const bool joined = continuation_index(second.data(), (int)second.size()) != 0;
            Scan s = scan(source, no_linebreak);
            EXPECT_EQ(s.tokens.rfind("id:A = int:1 + int:2", 0) == 0, joined)
                << "byte " << (int)b << " at " << k << ": " << s.tokens;
        }
    }
}

TEST(Scanner, PunctuationAndIllegalCharacters) {
    const Case cases[] = {
        {"X = A . B", none, "id:X = id:A . id:B eos"},
        {"X = A**B + A* *B + C//D + E/ /F", none,
         "id:X = id:A ** id:B + id:A * * id:B + id:C // id:D + id:E / / id:F eos"},
        {"X = $", none, "id:X = $ eos"},
        {"X = 1 + #2", none, "id:X = int:1 + int:2 eos", 1, 0, "Error near line 1 col 15: Illegal character"},
        {"X = A;B\"\xE9\x7f", none, "id:X = id:A id:B eos", 4},
        {"1 0   X = 1\n", none, "label:1 label:0 id:X = int:1 eos"},
        {"12345 X = 1\n", none, "label:12345 id:X = int:1 eos"},
        {"A1    X = 1\n", none, "label:1 id:X = int:1 eos", 1, 0, "Error near line 1 col 1: Illegal character"},
    };
    for (const Case &c : cases) check(c);
}

// A NUL byte is an illegal character like any byte outside the character
// set, and the line goes on after it; inside a constant it is one of its
// characters (the stored text, a C string, ends there).
TEST(Scanner, NulByteIsIllegalAndTheLineGoesOn) {
    using namespace std::string_literals;
    struct NulCase {
        std::string source;
        unsigned flags;
        const char *tokens;
        unsigned errors;
        const char *message;
    } cases[] = {
        {"      X = 1.0\0 + Y\n"s, none, "id:X = real:1 + id:Y eos", 1, "Error near line 1 col 14: Illegal character"},
        {"      AB\0CD = 1\n"s, none, "id:AB id:CD = int:1 eos", 1, "line 1 col 9: Illegal character"},
        {"      X = 1\0\n     + + Y\n"s, none, "id:X = int:1 + id:Y eos", 1, "line 1 col 12: Illegal character"},
        {"      C = 'A\0B'\n"s, none, "id:C = str'A' eos", 0, nullptr},
        {"      CALL F(3HA\0B)\n"s, none, "CALL id:F ( holl:Not stored ) eos", 0, nullptr},
        {"      X = (1.0,\0 2.0)\n"s, expr, "id:X = ( real:1 , real:2 ) eos", 1, "line 1 col 16: Illegal character"},
    };
    for (const NulCase &c : cases) {
        Scan s = scan(c.source, c.flags);
        EXPECT_EQ(s.tokens, c.tokens) << c.source;
        EXPECT_EQ(s.errors, c.errors) << c.source << "\n" << s.output;
        if (c.message) {
            EXPECT_NE(s.output.find(c.message), std::string::npos) << c.source << "\n" << s.output;
        }
    }
}

TEST(Scanner, KeywordsVersusNames) {
    const Case cases[] = {
        {"CALL X", none, "CALL id:X eos"},
        {"CALL = 1", none, "id:CALL = int:1 eos"},
        {"CALL(2) = 1", none, "id:CALL ( int:2 ) = int:1 eos"},
        {"IF (X) Y = 1", none, "IF ( id:X ) id:Y = int:1 eos"},
        {"IF = 1", none, "id:IF = int:1 eos"},
        {"READ(5,*) X", none, "READ ( int:5 , * ) id:X eos"},
        {"WRITE(6,*) X", none, "WRITE ( int:6 , * ) id:X eos"},
        {"DATA X /1/", none, "DATA id:X / int:1 / eos"},
        {"X = DATA + 1", none, "id:X = id:DATA + int:1 eos"},
        {"REAL X", none, "REAL id:X eos"},
        {"REAL*8 X", none, "REAL * int:8 id:X eos"},
        {"REAL FUNCTION F(X)", none, "REAL FUNCTION id:F ( id:X ) eos"},
        {"REAL = 1", none, "id:REAL = int:1 eos"},
        {"REAL(3) = 1", none, "id:REAL ( int:3 ) = int:1 eos"},
        {"IMPLICIT REAL (A-H)", implicit, "IMPLICIT REAL ( id:A - id:H ) eos"},
        {"IMPLICIT REAL (A-H)", none, "IMPLICIT id:REAL ( id:A - id:H ) eos"},
        {"IMPLICIT INTEGER (I-N), REAL (A-H)", implicit,
         "IMPLICIT INTEGER ( id:I - id:N ) , REAL ( id:A - id:H ) eos", 0, 0, nullptr, 8},
        {"DOUBLE PRECISION X", none, "DOUBLE PRECISION id:X eos"},
        {"PRECISION X", none, "id:PRECISION id:X eos"},
        {"GO TO 10", none, "GO TO int:10 eos"},
        {"GOTO 10", none, "GOTO int:10 eos"},
        {"GOTO10", none, "id:GOTO10 eos"},
        {"ASSIGN 10 TO I", none, "ASSIGN int:10 TO id:I eos"},
        {"X = TO + 1", none, "id:X = id:TO + int:1 eos"},
        {"DO 10 I = 1, N", none, "DO int:10 id:I = int:1 , id:N eos"},
        {"DO WHILE (L)", none, "DO WHILE ( id:L ) eos"},
        {"END IF", none, "END IF eos"},
        {"ENDIF", none, "ENDIF eos"},
        {"END DO", none, "END DO eos"},
        {"ENDDO", none, "ENDDO eos"},
        {"END", none, "END eos"},
        {"ELSE IF (L) THEN", none, "ELSE IF ( id:L ) THEN eos", 0, 0, nullptr, 5},
        {"ELSEIF (L) THEN", none, "ELSEIF ( id:L ) THEN eos", 0, 0, nullptr, 4},
        {"IF (L) THEN", none, "IF ( id:L ) id:THEN eos"},
        {"IF (L) THEN", none, "IF ( id:L ) THEN eos", 0, 0, nullptr, 4},
        {"FUNCTION = 3", none, "id:FUNCTION = int:3 eos"},
        {"FUNCTION F(X)", none, "FUNCTION id:F ( id:X ) eos"},
        {"SUBROUTINE = 3", none, "id:SUBROUTINE = int:3 eos"},
        {"BLOCK DATA B", none, "BLOCK DATA id:B eos"},
        // Type words are keywords only at the start of a statement.
        {"X = REAL + INTEGER", none, "id:X = id:REAL + id:INTEGER eos"},
    };
    for (const Case &c : cases) check(c);
}

TEST(Scanner, StatementKeywordRecordsTheFirstWord) {
    EXPECT_EQ(scan("CALL X").stmt_keyword, tok_CALL);
    EXPECT_EQ(scan("CALL = 1").stmt_keyword, tok_identifier);
    EXPECT_EQ(scan("X = 1").stmt_keyword, tok_identifier);
    EXPECT_EQ(scan("IF (X) Y = 1").stmt_keyword, tok_IF);
}

TEST(Scanner, KeywordTraceShowsContextAndNextCharacter) {
    Scan s = scan("CALL X");
    EXPECT_NE(s.output.find("\nkeyword CALL: initialflag=1 context=23, next char=X 130\nKeyword:\t\ttok_CALL"),
              std::string::npos)
        << s.output;
    // The blanks after a keyword-like word are consumed even when it is a name.
    s = scan("CALL   = 1");
    EXPECT_NE(s.output.find("\nkeyword CALL: initialflag=1 context=23, next char== 75\nIdentifier:\t\tCALL"),
              std::string::npos)
        << s.output;
    // A DEL byte of the source shows as itself, code 177.
    s = scan("CALL \x7f X");
    EXPECT_NE(s.output.find("\nkeyword CALL: initialflag=1 context=23, next char=\x7f 177\nKeyword:\t\ttok_CALL"),
              std::string::npos)
        << s.output;
}

// The whole trace of one statement, for the token kinds the golden trace
// does not reach.
TEST(Scanner, TraceLinesOfEachTokenKind) {
    const struct {
        const char *source;
        unsigned flags;
        const char *trace;
    } cases[] = {
        // A five-digit label is traced as written, beyond 16 bits.
        {"99999 X = 1\n", none,
         "\nLabel:\t\t\t99999\nIdentifier:\t\tX\nPunctuation:\t\t=\nInteger const:\t\t1\n\t\t\tEOS\n\t\t\tEOS"},
        {"(A-Z)", letter, "\nPunctuation:\t\t(\nLetter:\t\t\tA\nPunctuation:\t\t-\nLetter:\t\t\tZ\nPunctuation:\t\t)"
                          "\n\t\t\tEOS\n\t\t\tEOS"},
        {"(F8.2, 2HAB)", format, "\nPunctuation:\t\t(\nEdit descriptor:\tF8.2\nPunctuation:\t\t,"
                                 "\nHollerith:\t\tNot stored\nPunctuation:\t\t)\n\t\t\tEOS\n\t\t\tEOS"},
        {"(-1, 2.5) // .XOR.", expr,
         "\nComplex const:( -\nInteger const:\t\t1\n,\nReal const:\t\t2.5\n)\nPunctuation:\t\t//"
         // The statement ends the file, so the mark after it keeps the column
         // of the last character.
         "\n      1       (-1, 2.5) // .XOR.\n                               ^"
         "\nError near line 1 col 24: Unknown logical/relational operator or constant\nILLEGAL TOKEN"
         "\n\t\t\tEOS\n\t\t\tEOS"},
    };
    for (const auto &c : cases) EXPECT_EQ(scan(c.source, c.flags).output, c.trace) << c.source;
}

TEST(Scanner, RealValuesAreComputedOnlyForTheTrace) {
    Scan s = scan("X = 1.5E3", none, -1, false);
    EXPECT_EQ(s.tokens, "id:X = real:0 eos");
    EXPECT_EQ(s.output, "");
}

TEST(Scanner, TokensCarryTheLineAndColumnOfTheirFirstCharacter) {
    Scan s = scan("      X = 'AB'\n  10\tY = (1, 2)\n", expr);
    EXPECT_EQ(s.tokens, "id:X = str'AB' eos label:10 id:Y = cplx:1 eos");
    using P = std::pair<unsigned, unsigned>;
    // The eos between lines stands at column 0 of the line after; a tab
    // moves the column to the next stop.
    std::vector<P> expected = {P{1, 7}, P{1, 9}, P{1, 11}, P{2, 0}, P{2, 3}, P{2, 9}, P{2, 11}, P{2, 13}};
    s.positions.resize(expected.size());
    EXPECT_EQ(s.positions, expected);
}

// Arbitrary bytes, NULs and bytes above 127 included, under random context
// flags: the scanner reports what it must and always reaches the end.
TEST(Scanner, ArbitraryBytesAlwaysReachTheEnd) {
    std::mt19937 rng(12345);
    const std::string alphabet = "      0123456789..''((),*/+-=HEDXhed\t\n\n\n!$#\"\x7f\x80\xff\x01";
    for (int round = 0; round < 400; round++) {
        std::string text;
        int length = 1 + (int)(rng() % 400);
        for (int i = 0; i < length; i++) {
            unsigned r = rng() % 8;
            if (r == 0)
                text += (char)(rng() % 256);
            else
                text += alphabet[rng() % alphabet.size()];
        }
        text += '\n';
        Scan s = scan(text, rng() % 64);
        EXPECT_EQ(s.tokens.find("<no end of input>"), std::string::npos) << round;
    }
}

}  // namespace
