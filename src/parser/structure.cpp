// Labels and block structure. A reference is checked as soon as its label
// is defined: a backward one at its own statement, a forward one when the
// label turns up, and one whose label never does at the module's END.
#include "parser/structure.h"
#include "context/messages.h"
#include "context/source_position.h"
#include "lexer/scanner.h"
#include "parser/statements.h"
#include "parser/subscripts.h"
#include "symtab/expression_props.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include <algorithm>
#include <string>

StructureState structure;
LabelRecord label_table[max_label + 1];

namespace {

constexpr uint32_t still_open = UINT32_MAX;

void end_statement_loops();

std::string number(uint32_t n) { return std::to_string(n); }

const char *file_here() { return current_file_name != nullptr ? current_file_name : ""; }

bool is_label_value(uint32_t value) { return value >= 1 && value <= max_label; }

const char *block_name(const BlockRecord &b) {
    switch (b.kind) {
    case BlockKind::do_loop: return "DO loop";
    case BlockKind::if_then: return "block IF";
    case BlockKind::else_if: return "ELSE IF block";
    case BlockKind::else_part: return "ELSE block";
    }
    return "block";
}

bool is_if_part(const BlockRecord &b) { return b.kind != BlockKind::do_loop; }

BlockRecord &open_block(uint32_t position) { return structure.blocks[structure.open[position]]; }

// The innermost open block below the stack position that a label can lie
// in, plus one; 0 for none. A doubtful block is only a guess.
uint32_t innermost_below(uint32_t position) {
    for (uint32_t i = position; i-- > 0;)
        if (!open_block(i).doubtful) return structure.open[i] + 1;
    return 0;
}

void report_at(const LabelReference &r, MessageId id, std::initializer_list<const char *> details) {
    if (r.seq == structure.seq)
        report_message(id, r.line, r.col, details);
    else
        report_late_message(id, r.file, r.in_include, r.line, r.col, details);
}

void touch(uint32_t value) {
    LabelRecord &l = label_table[value];
    if (l.kind == LabelKind::none && l.pending == 0 && !l.referenced) structure.defined.push_back(value);
}

// A reference whose label is defined: the kind of statement it needs, and
// for a jump, that it does not enter a block from outside.
void check_reference(LabelReference &r, LabelRecord &l) {
    r.resolved = true;
    bool fits = true;
    if (r.use == LabelUse::jump || r.use == LabelUse::do_terminal)
        fits = l.kind != LabelKind::format && l.kind != LabelKind::other;
    else if (r.use == LabelUse::format)
        fits = l.kind != LabelKind::executable && l.kind != LabelKind::other;
    std::string label = number(r.label);
    if (!fits)
        report_at(r, r.use == LabelUse::format ? MessageId::label_not_format : MessageId::label_not_executable,
                  {label.c_str()});
    // A FORMAT statement's label counts as referenced only by I/O.
    if (fits || l.kind != LabelKind::format) l.referenced = true;
    if (!fits || r.use != LabelUse::jump || l.block == 0) return;
    const BlockRecord &b = structure.blocks[l.block - 1];
    if (r.seq > b.open_seq && r.seq <= b.last_seq) return;
    std::string line = number(b.line);
    report_at(r, MessageId::jump_into_block, {label.c_str(), block_name(b), line.c_str()});
}

void add_reference(uint32_t value, LabelUse use, uint16_t line, uint8_t col) {
    if (use == LabelUse::jump) note_condition();
    LabelReference r{value, use, false, include_depth > 0, col, line, structure.seq, file_here(), 0};
    if (is_label_value(value)) {
        LabelRecord &l = label_table[value];
        touch(value);
        if (l.kind != LabelKind::none) {
            check_reference(r, l);
        } else {
            r.next = l.pending;
            l.pending = static_cast<int32_t>(structure.refs.size() + 1);
        }
    }
    structure.refs.push_back(r);
}

// The references that waited for the label, in source order.
void resolve_pending(LabelRecord &l) {
    static std::vector<int32_t> chain;
    chain.clear();
    for (int32_t i = l.pending; i != 0; i = structure.refs[i - 1].next) chain.push_back(i - 1);
    l.pending = 0;
    for (auto i = chain.rbegin(); i != chain.rend(); ++i) check_reference(structure.refs[*i], l);
}

void define_label(uint32_t value, LabelKind kind, uint16_t line, uint8_t col, uint32_t block) {
    if (!is_label_value(value)) return;
    LabelRecord &l = label_table[value];
    touch(value);
    if (l.kind != LabelKind::none) {
        std::string label = number(value), first = number(l.line);
        report_message(MessageId::label_defined_twice, line, col, {label.c_str(), first.c_str()});
        return;
    }
    l.kind = kind;
    l.line = line;
    l.col = col;
    l.file = file_here();
    l.in_include = include_depth > 0;
    l.block = block;
    resolve_pending(l);
}

// Takes the block at the stack position off the stack, with the doubtful
// blocks above it; the others above it stay open.
void remove_open(uint32_t position) {
    uint32_t kept = position;
    for (uint32_t i = position + 1; i < structure.depth; i++)
        if (!open_block(i).doubtful) structure.open[kept++] = structure.open[i];
    structure.depth = kept;
}

// The first block above the position that is not a guess, or none.
const BlockRecord *first_inner(uint32_t position) {
    for (uint32_t i = position + 1; i < structure.depth; i++)
        if (!open_block(i).doubtful) return &open_block(i);
    return nullptr;
}

void report_out_of_order(const char *closer, const BlockRecord &closed, const BlockRecord &inner, uint16_t line,
                         uint16_t col) {
    std::string closed_line = number(closed.line), inner_line = number(inner.line);
    report_message(MessageId::block_closed_out_of_order, line, col,
                   {closer, block_name(closed), closed_line.c_str(), block_name(inner), inner_line.c_str()});
}

void push_block(BlockKind kind, const Token &keyword, uint32_t label, uint16_t construct_line, bool doubtful) {
    if (structure.depth == max_block_depth) {
        // A labelled DO past the limit is ended by its label, which finds
        // no loop; anything else is ended by a closer, which takes one off.
        if (label == 0) structure.overflow++;
        if (!structure.overflow_reported) {
            std::string limit = number(max_block_depth);
            report_message(MessageId::blocks_nested_too_deep, keyword.line, keyword.col, {limit.c_str()});
            structure.overflow_reported = true;
        }
        return;
    }
    BlockRecord b{kind,  doubtful,   keyword.col, keyword.line,      construct_line, label,
                  structure.seq, still_open, file_here(), include_depth > 0, -1,             false,
                  0,             0,          false};
    structure.blocks.push_back(b);
    structure.open[structure.depth++] = static_cast<uint32_t>(structure.blocks.size() - 1);
}

// The stack position of the innermost open block of the IF or the DO
// family, or -1.
int32_t find_open(bool if_family) {
    for (uint32_t i = structure.depth; i-- > 0;)
        if (is_if_part(open_block(i)) == if_family) return static_cast<int32_t>(i);
    return -1;
}

// A closer with none of its blocks open, unless one was dropped for depth.
bool unmatched(int32_t position, const char *closer, const char *block, const Token &keyword) {
    if (position >= 0) return false;
    if (structure.overflow > 0) {
        structure.overflow--;
        return true;
    }
    report_message(MessageId::closer_without_opener, keyword.line, keyword.col, {closer, block});
    return true;
}

// ELSE IF and ELSE: the part of the construct before them ends, theirs begins.
void next_if_part(BlockKind kind, const char *closer, const Token &keyword) {
    structure.op = kind == BlockKind::else_if ? BlockOp::else_if : BlockOp::else_part;
    end_statement_loops();
    structure.label_block = innermost_below(structure.depth);
    int32_t found = find_open(true);
    if (found < 0 && structure.overflow > 0) return;
    if (unmatched(found, closer, "block IF", keyword)) return;
    uint32_t position = static_cast<uint32_t>(found);
    structure.label_block = innermost_below(position);
    BlockRecord &part = open_block(position);
    if (part.kind == BlockKind::else_part) {
        std::string line = number(part.construct_line);
        report_message(MessageId::else_after_else, keyword.line, keyword.col, {closer, line.c_str()});
        return;
    }
    if (const BlockRecord *inner = first_inner(position); inner != nullptr && !part.doubtful)
        report_out_of_order(closer, part, *inner, keyword.line, keyword.col);
    part.last_seq = structure.seq - 1;
    BlockRecord next{kind,       part.doubtful, keyword.col,       keyword.line, part.construct_line, 0,
                     structure.seq, still_open,   file_here(), include_depth > 0, -1,                false,
                     0,             0,            false};
    structure.blocks.push_back(next);
    uint32_t index = static_cast<uint32_t>(structure.blocks.size() - 1);
    remove_open(position);
    // The new part takes the old one's place, under the blocks kept above it.
    for (uint32_t i = structure.depth; i > position; i--) structure.open[i] = structure.open[i - 1];
    structure.open[position] = index;
    structure.depth++;
}

void end_block(bool if_family, const Token &keyword) {
    const char *closer = if_family ? "END IF" : "END DO";
    structure.op = if_family ? BlockOp::end_if : BlockOp::end_do;
    end_statement_loops();
    structure.label_block = innermost_below(structure.depth);
    // A labelled END DO has just ended its loop as the terminal statement.
    if (!if_family && structure.ended_block != 0) return;
    int32_t found = find_open(if_family);
    if (unmatched(found, closer, if_family ? "block IF" : "DO", keyword)) return;
    uint32_t position = static_cast<uint32_t>(found);
    BlockRecord &b = open_block(position);
    if (const BlockRecord *inner = first_inner(position); inner != nullptr && !b.doubtful)
        report_out_of_order(closer, b, *inner, keyword.line, keyword.col);
    // The label of END DO lies in the loop, that of END IF outside the construct.
    b.last_seq = if_family ? structure.seq - 1 : structure.seq;
    structure.label_block = if_family ? innermost_below(position) : structure.open[position] + 1;
    remove_open(position);
}

// The statement kinds a DO loop may not end on, by what the statement did.
const char *forbidden_terminal() {
    switch (structure.op) {
    case BlockOp::opened_do: return "DO";
    case BlockOp::opened_if: return "block IF";
    case BlockOp::else_if: return "ELSE IF";
    case BlockOp::else_part: return "ELSE";
    case BlockOp::end_if: return "END IF";
    default: break;
    }
    if (structure.erroneous || !statements.is_executable || !statements.unconditional_transfer) return nullptr;
    switch (scanner.stmt_keyword) {
    case tok_GO:
    case tok_TO:  // GO TO in two words leaves the statement's keyword at TO
    case tok_GOTO: return "GO TO";
    case tok_IF: return "arithmetic IF";
    case tok_RETURN: return "RETURN";
    case tok_STOP: return "STOP";
    default: return nullptr;
    }
}

// The DO loops whose terminal statement carries the label end here.
void end_loops(uint32_t value, const Token &label, const char *terminal) {
    if (value == 0) return;
    const BlockRecord *innermost = nullptr;
    for (;;) {
        int32_t found = -1;
        for (uint32_t i = structure.depth; i-- > 0;) {
            const BlockRecord &b = open_block(i);
            if (b.kind == BlockKind::do_loop && b.label == value) {
                found = static_cast<int32_t>(i);
                break;
            }
        }
        if (found < 0) break;
        uint32_t position = static_cast<uint32_t>(found);
        BlockRecord &loop = open_block(position);
        if (const BlockRecord *inner = first_inner(position); inner != nullptr) {
            std::string closer = "label " + number(value);
            report_out_of_order(closer.c_str(), loop, *inner, label.line, label.col);
        }
        loop.last_seq = structure.seq;
        if (innermost == nullptr) {
            innermost = &loop;
            structure.ended_block = structure.open[position] + 1;
        }
        remove_open(position);
    }
    if (innermost == nullptr || terminal == nullptr) return;
    std::string line = number(innermost->line);
    report_message(MessageId::forbidden_do_terminal, label.line, label.col, {line.c_str(), terminal});
}

// The loops are ended before what the statement itself does to the blocks:
// the terminal statement is the last of the loop's range.
void end_statement_loops() {
    if (structure.loops_ended) return;
    structure.loops_ended = true;
    end_loops(statements.label.digits, statements.label, forbidden_terminal());
}

}  // namespace

namespace {

// What one statement has told the checks so far.
void reset_statement_facts() {
    structure.do_label = 0;
    structure.op = BlockOp::none;
    structure.label_block = 0;
    structure.loops_ended = false;
    structure.ended_block = 0;
    structure.erroneous = false;
    structure.loop_var = -1;
    structure.loop_known = false;
}

}  // namespace

void reset_structure() {
    reset_subscripts();
    statements.label = Token{};
    for (uint32_t value : structure.defined) label_table[value] = LabelRecord{};
    structure.defined.clear();
    structure.refs.clear();
    structure.blocks.clear();
    structure.depth = 0;
    structure.overflow = 0;
    structure.overflow_reported = false;
    structure.seq = 1;
    reset_statement_facts();
}

void note_label_reference(const Token &label) {
    LabelUse use = LabelUse::jump;
    if (scanner.stmt_keyword == tok_ASSIGN) use = LabelUse::assign;
    if (scanner.stmt_keyword == tok_DO) {
        use = LabelUse::do_terminal;
        structure.do_label = label.digits;
    }
    add_reference(label.digits, use, label.line, label.col);
}

void note_io_label(const Token &value, LabelUse use) {
    if (value.tclass != type_intg || !(value.subclass & literal)) return;
    add_reference(value.digits, use, value.line, value.col);
}

void note_statement_label(const Token &label) {
    LabelKind kind = structure.erroneous                     ? LabelKind::unknown
                     : scanner.stmt_keyword == tok_FORMAT     ? LabelKind::format
                     : statements.is_executable               ? LabelKind::executable
                                                              : LabelKind::other;
    uint32_t block = structure.op != BlockOp::none ? structure.label_block : innermost_below(structure.depth);
    end_statement_loops();
    // A terminal statement lies in the range of the loops it ends.
    if (structure.ended_block != 0) block = structure.ended_block;
    define_label(label.digits, kind, label.line, label.col, block);
}

void note_end_label(const Token &label) {
    uint32_t block = innermost_below(structure.depth);
    end_loops(label.digits, label, "END");
    if (structure.ended_block != 0) block = structure.ended_block;
    define_label(label.digits, LabelKind::executable, label.line, label.col, block);
}

void note_statement_end() {
    end_subscript_statement();
    statements.label = Token{};
    structure.seq++;
    reset_statement_facts();
}

// A statement that does not parse may still open or close a block; what
// its keyword says is followed, so that its closer finds it.
void note_erroneous_statement(int16_t first_code, bool then_seen) {
    structure.erroneous = true;
    Token keyword{};
    keyword.line = statements.first_line;
    switch (first_code) {
    case tok_IF:
        if (then_seen) note_block_if(keyword);
        break;
    case tok_ELSEIF: note_else_if(keyword); break;
    case tok_ELSE:
        if (then_seen)
            note_else_if(keyword);
        else
            note_else(keyword);
        break;
    case tok_ENDIF: note_end_if(keyword); break;
    case tok_ENDDO: note_end_do(keyword); break;
    case tok_DO:
    case tok_DOWHILE:
        structure.op = BlockOp::opened_do;
        end_statement_loops();
        structure.label_block = innermost_below(structure.depth);
        push_block(BlockKind::do_loop, keyword, structure.do_label, keyword.line, structure.do_label == 0);
        break;
    default: break;
    }
}

void note_block_if(const Token &keyword) {
    structure.op = BlockOp::opened_if;
    end_statement_loops();
    structure.label_block = innermost_below(structure.depth);
    push_block(BlockKind::if_then, keyword, 0, keyword.line, false);
}

void note_else_if(const Token &keyword) { next_if_part(BlockKind::else_if, "ELSE IF", keyword); }

void note_else(const Token &keyword) { next_if_part(BlockKind::else_part, "ELSE", keyword); }

void note_end_if(const Token &keyword) { end_block(true, keyword); }

void note_end_do(const Token &keyword) { end_block(false, keyword); }

void note_do(const Token &keyword) {
    structure.op = BlockOp::opened_do;
    end_statement_loops();
    structure.label_block = innermost_below(structure.depth);
    uint32_t label = structure.do_label;
    if (is_label_value(label) && label_table[label].kind != LabelKind::none) {
        std::string text = number(label);
        report_message(MessageId::do_terminal_before_do, keyword.line, keyword.col, {text.c_str()});
        return;
    }
    push_block(BlockKind::do_loop, keyword, label, keyword.line, false);
    if (structure.loop_var < 0 || structure.depth == 0) return;
    BlockRecord &loop = open_block(structure.depth - 1);
    if (loop.open_seq != structure.seq || loop.kind != BlockKind::do_loop) return;
    loop.var = structure.loop_var;
    loop.range_known = structure.loop_known;
    loop.first = structure.loop_first;
    loop.last = structure.loop_last;
}

// Values of a loop are followed only when every bound is a constant.
void note_loop_bounds(const Token &first, const Token &last, const Token *step) {
    structure.loop_known = false;
    int64_t m1, m2, m3 = 1;
    if (!exact_value(first, m1) || !exact_value(last, m2) || (step != nullptr && !exact_value(*step, m3))) return;
    if (m3 == 0) return;
    int64_t trips = (m2 - m1 + m3) / m3;
    if (trips <= 0) return;
    int64_t final_value = m1 + (trips - 1) * m3;
    structure.loop_known = true;
    structure.loop_first = std::min(m1, final_value);
    structure.loop_last = std::max(m1, final_value);
}

void note_loop_variable(const Token &variable) {
    structure.loop_var = (variable.tclass & 0xF) == type_intg ? token_slot(variable) : -1;
}

void note_condition() {
    for (uint32_t i = 0; i < structure.depth; i++) open_block(i).conditional = true;
}

const BlockRecord *loop_over(uint16_t slot) {
    for (uint32_t i = structure.depth; i-- > 0;) {
        const BlockRecord &b = open_block(i);
        if (b.kind == BlockKind::do_loop && b.var == slot) return &b;
    }
    return nullptr;
}

void finish_structure_module() {
    for (uint32_t i = 0; i < structure.depth; i++) {
        const BlockRecord &b = open_block(i);
        if (b.doubtful) continue;
        // A loop whose terminal label is missing is reported by the label.
        if (b.label != 0 && (!is_label_value(b.label) || label_table[b.label].kind == LabelKind::none)) continue;
        report_late_message(MessageId::block_not_closed, b.file, b.in_include, b.line, b.col, {block_name(b)});
    }
    for (const LabelReference &r : structure.refs) {
        if (r.resolved) continue;
        std::string label = number(r.label);
        report_late_message(MessageId::label_not_defined, r.file, r.in_include, r.line, r.col, {label.c_str()});
    }
}

void unreferenced_labels(std::vector<uint32_t> &list) {
    list.clear();
    for (uint32_t value : structure.defined) {
        const LabelRecord &l = label_table[value];
        if (l.kind != LabelKind::none && !l.referenced) list.push_back(value);
    }
    std::sort(list.begin(), list.end());
}
