#                                                            -*- C++ -*-
# The parser skeleton: turns the tables that the parser generator computes
# for grammar.y (the LALR(1) automaton with default reductions and the
# grammar's two resolutions) into grammar.tab.cpp, with the parse loop below
# and the grammar's actions inside it.
#
# The loop takes the steps of the usual table-driven parser, in the same
# order: a state that needs no lookahead reduces without reading one, and
# error recovery and the stack limit are as ever. It only leaves out what
# has no effect. A rule with one symbol on its right and no action
# (term: factor, arith_expr: term and the rest of the expression chain)
# leaves the value stack as it is, so its reduction only moves from state to
# state: through a state that needs no lookahead it is folded into the
# tables at compile time, and a run of them with the lookahead known is
# looked up once. The loop is threaded: each rule's code ends with its own
# copy of the next step.
#
# The grammar's prologue provides YYSTYPE, YYINITDEPTH (the size of the
# stacks), yylex () that returns the next token's code and leaves its value
# in yylval, yyerror (const char *) for a syntax error and yystack_overflow ()
# for a full stack.

m4_include(b4_skeletonsdir/[c.m4])

# Values of $$ and $n inside an action: the result being built, and the
# stack entries counted back from the top.
m4_define([b4_lhs_value], [(yyval)])
m4_define([b4_rhs_value], [(yyvsp@{b4_subtract([$2], [$1])@})])

# Tables as compile-time constants with fixed-width element types.
m4_define([b4_int_type],
[m4_if(b4_ints_in($@,      [-128],      [127]), [1], [int8_t],
       b4_ints_in($@,         [0],      [255]), [1], [uint8_t],
       b4_ints_in($@,    [-32768],    [32767]), [1], [int16_t],
       b4_ints_in($@,         [0],    [65535]), [1], [uint16_t],
                                                     [int32_t])])
m4_define([b4_integral_parser_table_define],
[m4_ifvaln([$3], [b4_comment([$3], [  ])])dnl
  constexpr b4_int_type_for([$2]) yy$1[[]] = {
  $2
  };dnl
])

# The numbers of the rules that have an action: b4_actions with each
# b4_case giving only its rule number.
m4_define([b4_rule_number_case], [$1, ])
m4_define([b4_action_rule_numbers],
[m4_pushdef([b4_case], m4_defn([b4_rule_number_case]))b4_actions[]m4_popdef([b4_case])])

# Each action becomes a labelled block of the loop, between the two steps
# that every reduction takes, written for that rule's length and left-hand
# side.
m4_define([b4_case],
[    yyrule_$1: {m4_ifval([$3], [ b4_comment([$3])])
        YYRULE_BEGIN($1);
$2
b4_syncline([@oline@], [@ofile@])dnl
        YYRULE_END($1);
    }])

# b4_rule_has_action_N is defined for each rule N with an action.
m4_define([b4_mark_action_case], [m4_define([b4_rule_has_action_$1])])
m4_pushdef([b4_case], m4_defn([b4_mark_action_case]))b4_actions[]m4_popdef([b4_case])

# The label each rule's reduction starts at, for rules 0 to the last.
# A rule without an action goes to yyrule_unit when it has one symbol on its
# right, else to yyrule_generic.
m4_define([b4_rule_labels],
[m4_for([yyrule], [0], b4_rules_number, [1],
        [m4_ifdef([b4_rule_has_action_]yyrule, [&&yyrule_]yyrule,
                  [yyr2@{]yyrule[@} == 1 ? &&yyrule_unit : &&yyrule_generic])[,
        ]])])

b4_output_begin([b4_parser_file_name])[
// Generated from src/parser/grammar.y by the parser generator with the
// skeleton src/parser/skeleton.m4. Do not edit.
#include <cstdint>

]b4_percent_code_get([[requires]])[
]b4_token_enums[
]b4_percent_code_get[
int yyparse();

namespace {

// Symbol numbers the loop needs by name.
constexpr int yysymbol_eof = 0;
constexpr int yysymbol_error = 1;
constexpr int yysymbol_undef = 2;

constexpr int YYFINAL = ]b4_final_state_number[;   // the state after $end, which accepts
constexpr int YYLAST = ]b4_last[;                  // last index of yytable and yycheck
constexpr int YYNTOKENS = ]b4_tokens_number[;      // terminal symbols
constexpr int YYNRULES = ]b4_rules_number[;
constexpr int YYMAXUTOK = ]b4_code_max[;          // largest token code
constexpr int YYPACT_NINF = ]b4_pact_ninf[;        // yypact: the state needs no lookahead
constexpr int YYTABLE_NINF = ]b4_table_ninf[;      // yytable: a syntax error

  // Token code -> symbol number.
  constexpr ]b4_int_type_for([b4_translate])[ yytranslate[] = {
  ]b4_translate[
  };

]b4_parser_tables_define[

constexpr int yyaction_rules[] = {]m4_translit(m4_dquote(b4_action_rule_numbers), [
])[0};

constexpr int YYNSTATES = ]b4_states_number[;
constexpr int YYNNTS = ]b4_nterms_number[;   // nonterminal symbols
static_assert(yystos[YYFINAL] == yysymbol_eof, "the accepting state is entered only by a shift");
static_assert(yysymbol_eof < yysymbol_error && yysymbol_error < yysymbol_undef, "the read of a token tells them apart so");

// What the loop needs of a rule, in one place.
struct RuleInfo {
    int16_t lhs;       // nonterminal number of the left-hand side
    uint8_t length;    // symbols on the right
    bool plain_unit;   // one symbol on the right and no action: $$ is $1 where it stands
};
struct RuleTable {
    RuleInfo rule[YYNRULES + 1];
};
constexpr RuleTable yyrule_info = [] {
    RuleTable t{};
    for (int r = 1; r <= YYNRULES; r++) {
        t.rule[r].lhs = static_cast<int16_t>(yyr1[r] - YYNTOKENS);
        t.rule[r].length = static_cast<uint8_t>(yyr2[r]);
        t.rule[r].plain_unit = yyr2[r] == 1;
    }
    for (int r : yyaction_rules) t.rule[r].plain_unit = false;
    return t;
}();

// A state that reads no lookahead and only reduces by a plain unit rule:
// entering it has no effect but to move on to the goto of that rule.
constexpr bool yypasses_through(int state) {
    return state != YYFINAL && yypact[state] == YYPACT_NINF && yyrule_info.rule[yydefact[state]].plain_unit;
}

// The comb tables above, unfolded for the loop: one entry per state and
// terminal, and one per state and nonterminal, so that the loop finds an
// action or a goto in one step instead of testing the shared columns.
// A shift or goto into a state that only passes through to another goes
// straight to where the passing ends: the states in between would read
// nothing and change nothing.
struct DenseTables {
    // action[state][symbol]: a shift to state n as n, a reduction by rule r
    // as -r (the state's default reduction where the symbol has no entry of
    // its own), 0 for a syntax error.
    int16_t action[YYNSTATES][YYNTOKENS];
    int16_t goto_state[YYNSTATES][YYNNTS];
};
constexpr DenseTables yydense = [] {
    DenseTables d{};
    for (int s = 0; s < YYNSTATES; s++) {
        for (int nt = 0; nt < YYNNTS; nt++) {
            const int i = yypgoto[nt] + s;
            d.goto_state[s][nt] = 0 <= i && i <= YYLAST && yycheck[i] == s ? yytable[i] : yydefgoto[nt];
        }
    }
    // The state that entering `target` from `below` ends in.
    auto passed_through = [&d](int below, int target) {
        while (yypasses_through(target)) target = d.goto_state[below][yyrule_info.rule[yydefact[target]].lhs];
        return static_cast<int16_t>(target);
    };
    for (int s = 0; s < YYNSTATES; s++)
        for (int nt = 0; nt < YYNNTS; nt++) d.goto_state[s][nt] = passed_through(s, d.goto_state[s][nt]);
    for (int s = 0; s < YYNSTATES; s++) {
        for (int t = 0; t < YYNTOKENS; t++) {
            int a = -yydefact[s];
            const int i = yypact[s] + t;
            if (yypact[s] != YYPACT_NINF && 0 <= i && i <= YYLAST && yycheck[i] == t) {
                const int n = yytable[i];
                if (n == YYTABLE_NINF) a = 0;
                else if (n > 0) a = passed_through(s, n);
                else if (n < 0) a = n;
                else throw "a reduction by rule 0";
            }
            d.action[s][t] = static_cast<int16_t>(a);
        }
    }
    return d;
}();

// The state that a run of unit reductions without actions ends in, from
// the goto of `below` on `lhs`, with the lookahead `token` already read:
// such reductions move from state to state and change nothing else.
inline int yyunit_run_end(int below, int lhs, int token) {
    int state = yydense.goto_state[below][lhs];
    for (;;) {
        if (yypact[state] == YYPACT_NINF) return state;
        const int action = yydense.action[state][token];
        if (action >= 0 || !yyrule_info.rule[-action].plain_unit) return state;
        state = yydense.goto_state[below][yyrule_info.rule[-action].lhs];
    }
}

// Runs of unit reductions found so far, by the state below, the left-hand
// side and the lookahead's symbol. The tables never change, so an entry
// stays right for the whole run of the program.
struct UnitRunMemo {
    struct Entry {
        uint32_t key;   // below << 16 | lhs << 7 | symbol; all ones for none yet
        int16_t state;
    };
    static constexpr unsigned size_bits = 10;
    Entry entry[1u << size_bits];
};
static_assert(YYNSTATES <= 0xFFFF && YYNNTS <= 0x1FF && YYNTOKENS <= 0x7F, "the key of a unit run must fit");
UnitRunMemo yyunit_runs = [] {
    UnitRunMemo m{};
    for (auto &e : m.entry) e.key = 0xFFFFFFFFu;
    return m;
}();

inline int yyunit_run(int below, int lhs, int token) {
    const uint32_t key = static_cast<uint32_t>(below) << 16 | static_cast<uint32_t>(lhs) << 7 | static_cast<uint32_t>(token);
    UnitRunMemo::Entry &e = yyunit_runs.entry[(key * 2654435761u) >> (32 - UnitRunMemo::size_bits)];
    if (e.key != key) {
        e.key = key;
        e.state = static_cast<int16_t>(yyunit_run_end(below, lhs, token));
    }
    return e.state;
}

inline int yytranslate_code(int code) {
    return 0 <= code && code <= YYMAXUTOK ? yytranslate[code] : yysymbol_undef;
}

}  // namespace

// Returns 0 when the input is accepted, 1 when the parse ends early: at a
// full stack, or at the end of input while tokens are skipped after an error.
// The lookahead is read only in a state that needs it, so a state that only
// reduces (the end of every statement) never reads the next token.
int yyparse() {
    int16_t yystates[YYINITDEPTH];
    // Zeroed so that the value an empty rule starts from is always the same.
    YYSTYPE yyvalues[YYINITDEPTH] = {};
    int16_t *yyssp = yystates;
    YYSTYPE *yyvsp = yyvalues;
    // A state stored here leaves no room: the stack has overflowed.
    int16_t *const yystack_full = yystates + YYINITDEPTH - 1;
    int yystate = 0;
    int yyerrstatus = 0;   // 3 after a syntax error, counted down by shifts
    int yychar = TK_YYEMPTY;
    int yytoken = 0;       // the symbol of yychar, found when it is read
    int yyn;
    YYSTYPE yyval;

    // The loop is threaded: every place that has decided on a reduction
    // jumps straight to the rule's code through this table, with a jump of
    // its own (labels as values, a GNU extension of g++), which the
    // processor predicts far better than one shared switch.
    static void *const yyrule_label[YYNRULES + 1] = {]b4_rule_labels[};

    // The next step in state yystate: the default reduction of a state that
    // needs no lookahead, else the action on the lookahead, read first if
    // there is none.
#define YYNEXT \
    if (yypact[yystate] == YYPACT_NINF) { \
        yyn = yydefact[yystate]; \
        if (yyn == 0) goto yyerrlab; \
        goto *yyrule_label[yyn]; \
    } \
    if (yychar == TK_YYEMPTY) goto yyread; \
    yyn = yydense.action[yystate][yytoken]; \
    if (yyn > 0) goto yyshift; \
    if (yyn == 0) goto yyerrlab; \
    yyn = -yyn; \
    goto *yyrule_label[yyn]

    *yyssp = 0;
    goto yybackup;

    // Only a shift, an empty rule and the shift of the error symbol make the
    // stack deeper; they check for room, the other reductions do not need to.
yypushed:
    if (yystack_full <= yyssp) {
        yystack_overflow();
        return 1;
    }

yybackup:
    YYNEXT;

yyread:
    yychar = yylex();
    // Of the codes in the table only the end of input and the error token
    // translate to a symbol below yysymbol_undef; every other code in it is
    // the lookahead as it stands.
    if (0 <= yychar && yychar <= YYMAXUTOK) {
        yytoken = yytranslate[yychar];
        if (yytoken > yysymbol_error) goto yylookahead;
    }
    if (yychar <= TK_YYEOF) {
        yychar = TK_YYEOF;
        yytoken = yysymbol_eof;
    } else if (yychar == TK_YYerror) {
        // Never kept as the lookahead: recovery would loop on it.
        yychar = TK_YYUNDEF;
        yytoken = yytranslate_code(TK_YYUNDEF);
        goto yyerrlab1;
    } else {
        yytoken = yytranslate_code(yychar);
    }
yylookahead:
    yyn = yydense.action[yystate][yytoken];
    if (yyn > 0) goto yyshift;
    if (yyn == 0) goto yyerrlab;
    yyn = -yyn;
    goto *yyrule_label[yyn];

yyshift:
    if (yyerrstatus) yyerrstatus--;
    *++yyvsp = yylval;
    yychar = TK_YYEMPTY;
    yystate = yyn;
    *++yyssp = static_cast<int16_t>(yystate);
    if (yystack_full <= yyssp) {
        yystack_overflow();
        return 1;
    }
    // Only the shift of the end of input enters the accepting state.
    if (yystate == YYFINAL) return 0;
    YYNEXT;

    // A rule with an action: yyval starts as a copy of $1 and is pushed as
    // $$, in place of the rule's right-hand side.
#define YYRULE_BEGIN(number) \
    constexpr int yylen = yyr2[number]; \
    yyval = yyvsp[1 - yylen]
#define YYRULE_END(number) \
    yyvsp -= yylen; \
    yyssp -= yylen; \
    *++yyvsp = yyval; \
    yystate = yydense.goto_state[*yyssp][yyrule_info.rule[number].lhs]; \
    *++yyssp = static_cast<int16_t>(yystate); \
    if (yylen == 0) goto yypushed; \
    YYNEXT
#define yyerrok (yyerrstatus = 0)
]b4_user_actions[
#undef yyerrok
#undef YYRULE_BEGIN
#undef YYRULE_END

yyrule_unit: {
    // A rule with one symbol on its right and no action. Popping one entry
    // and pushing the same value back leaves the value stack and its depth
    // unchanged; only the state moves on, with the lookahead known through a
    // whole run of such rules.
    const RuleInfo &rule = yyrule_info.rule[yyn];
    if (yychar != TK_YYEMPTY)
        yystate = yyunit_run(yyssp[-1], rule.lhs, yytoken);
    else
        yystate = yydense.goto_state[yyssp[-1]][rule.lhs];
    *yyssp = static_cast<int16_t>(yystate);
    YYNEXT;
}

yyrule_generic: {
    // Any other rule without an action.
    const RuleInfo &rule = yyrule_info.rule[yyn];
    yyval = yyvsp[1 - rule.length];
    yyvsp -= rule.length;
    yyssp -= rule.length;
    *++yyvsp = yyval;
    yystate = yydense.goto_state[*yyssp][rule.lhs];
    *++yyssp = static_cast<int16_t>(yystate);
    if (rule.length == 0) goto yypushed;
    YYNEXT;
}

yyerrlab:
    if (!yyerrstatus) yyerror("syntax error");
    if (yyerrstatus == 3) {
        // Still recovering from the last error: drop the lookahead, but
        // give up at the end of input.
        if (yychar <= TK_YYEOF) {
            if (yychar == TK_YYEOF) return 1;
        } else {
            yydiscard(yychar);
            yychar = TK_YYEMPTY;
        }
    }

yyerrlab1:
    yyerrstatus = 3;
    // Pop back to a state that shifts the error symbol.
    for (;;) {
        yyn = yypact[yystate];
        if (yyn != YYPACT_NINF) {
            yyn += yysymbol_error;
            if (0 <= yyn && yyn <= YYLAST && yycheck[yyn] == yysymbol_error) {
                yyn = yytable[yyn];
                if (0 < yyn) break;
            }
        }
        if (yyssp == yystates) return 1;
        yyvsp--;
        yyssp--;
        yystate = *yyssp;
    }
    *++yyvsp = yylval;
    yystate = yyn;
    *++yyssp = static_cast<int16_t>(yystate);
    goto yypushed;
#undef YYNEXT
}
]b4_epilogue[]dnl
b4_output_end
