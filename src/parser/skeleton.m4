#                                                            -*- C++ -*-
# The parser skeleton: turns the tables that the parser generator computes
# for grammar.y (the LALR(1) automaton with default reductions) into
# grammar.tab.cpp, with the parse loop below and the grammar's actions in
# one switch.
#
# The loop is the usual table-driven one, with one shortcut: a rule with a
# single symbol on its right and no action (expr_list: expr, term: factor
# and the rest of the expression chain) leaves the value stack as it is, so
# its reduction only replaces the state on top. Most reductions of an
# expression are of this kind.
#
# The grammar's prologue provides YYSTYPE, YYINITDEPTH (the size of the
# stacks), yylex (YYSTYPE *), yyerror (const char *) for a syntax error and
# yystack_overflow () for a full stack.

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

// Per rule: a single symbol on the right and no action, so that $$ is the
// value already on top of the stack.
struct PlainUnitRules {
    bool flag[YYNRULES + 1];
};
constexpr PlainUnitRules yyplain_unit = [] {
    PlainUnitRules p{};
    for (int r = 1; r <= YYNRULES; r++) p.flag[r] = yyr2[r] == 1;
    for (int r : yyaction_rules) p.flag[r] = false;
    return p;
}();

inline int yytranslate_code(int code) {
    return 0 <= code && code <= YYMAXUTOK ? yytranslate[code] : yysymbol_undef;
}

// The state entered from `below` on the left-hand side of rule `rule`.
inline int yygoto_state(int below, int rule) {
    const int nonterminal = yyr1[rule] - YYNTOKENS;
    const int i = yypgoto[nonterminal] + below;
    return 0 <= i && i <= YYLAST && yycheck[i] == below ? yytable[i] : yydefgoto[nonterminal];
}

// Runs the action of rule yyn: yyval comes in as a copy of $1 and goes out
// as $$; yyvsp is the top of the value stack.
inline void yyrule_action(int yyn, YYSTYPE &yyval, YYSTYPE *yyvsp, int &yyerrstatus) {
#define yyerrok (yyerrstatus = 0)
    switch (yyn) {
]b4_user_actions[
    default:
        break;
    }
#undef yyerrok
    (void)yyvsp;
    (void)yyerrstatus;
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
    int yystate = 0;
    int yyerrstatus = 0;   // 3 after a syntax error, counted down by shifts
    int yychar = TK_YYEMPTY;
    int yytoken = 0;
    int yyn;
    YYSTYPE yylval{};      // the lookahead's value
    YYSTYPE yyval;

    goto yysetstate;

yynewstate:
    yyssp++;
yysetstate:
    *yyssp = static_cast<int16_t>(yystate);
    if (yystates + YYINITDEPTH - 1 <= yyssp) {
        yystack_overflow();
        return 1;
    }
    if (yystate == YYFINAL) return 0;

yybackup:
    yyn = yypact[yystate];
    if (yyn == YYPACT_NINF) goto yydefault;
    if (yychar == TK_YYEMPTY) yychar = yylex(&yylval);
    if (yychar <= TK_YYEOF) {
        yychar = TK_YYEOF;
        yytoken = yysymbol_eof;
    } else if (yychar == TK_YYerror) {
        // Never kept as the lookahead: recovery would loop on it.
        yychar = TK_YYUNDEF;
        yytoken = yysymbol_error;
        goto yyerrlab1;
    } else {
        yytoken = yytranslate_code(yychar);
    }
    yyn += yytoken;
    if (yyn < 0 || YYLAST < yyn || yycheck[yyn] != yytoken) goto yydefault;
    yyn = yytable[yyn];
    if (yyn <= 0) {
        if (yyn == YYTABLE_NINF) goto yyerrlab;
        yyn = -yyn;
        goto yyreduce;
    }
    if (yyerrstatus) yyerrstatus--;
    yystate = yyn;
    *++yyvsp = yylval;
    yychar = TK_YYEMPTY;
    goto yynewstate;

yydefault:
    yyn = yydefact[yystate];
    if (yyn == 0) goto yyerrlab;

yyreduce:
    if (yyplain_unit.flag[yyn]) {
        // Popping one entry and pushing the same value back leaves the
        // value stack and its depth unchanged; only the state moves on.
        yystate = yygoto_state(yyssp[-1], yyn);
        *yyssp = static_cast<int16_t>(yystate);
        if (yystate == YYFINAL) return 0;
        goto yybackup;
    }
    {
        const int yylen = yyr2[yyn];
        yyval = yyvsp[1 - yylen];
        yyrule_action(yyn, yyval, yyvsp, yyerrstatus);
        yyvsp -= yylen;
        yyssp -= yylen;
    }
    *++yyvsp = yyval;
    yystate = yygoto_state(*yyssp, yyn);
    goto yynewstate;

yyerrlab:
    if (!yyerrstatus) yyerror("syntax error");
    if (yyerrstatus == 3) {
        // Still recovering from the last error: drop the lookahead, but
        // give up at the end of input.
        if (yychar <= TK_YYEOF) {
            if (yychar == TK_YYEOF) return 1;
        } else {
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
    goto yynewstate;
}
]b4_epilogue[]dnl
b4_output_end
