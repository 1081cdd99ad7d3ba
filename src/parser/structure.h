// Labels and block structure of the module being read, under the structure
// switch: each label's definition and the references to it, the stack of
// open block IFs and DO loops, and the checks on both.
#pragma once
#include <cstdint>
#include <vector>
#include "context/settings.h"
#include "lexer/token.h"
#include "limits.h"

// The largest label a statement can carry: five digits.
constexpr uint32_t max_label = 99999;

enum class LabelKind : uint8_t { none, executable, format, other, unknown };

struct LabelRecord {
    LabelKind kind;          // none: not defined (yet)
    bool referenced;
    uint8_t col;
    uint16_t line;
    const char *file;
    bool in_include;
    uint32_t block;          // innermost block holding the statement plus one, 0 for none
    int32_t pending;         // first reference not yet resolved plus one, 0 for none
};

// What a reference wants of its label.
enum class LabelUse : uint8_t { jump, do_terminal, assign, format };

struct LabelReference {
    uint32_t label;
    LabelUse use;
    bool resolved;
    bool in_include;
    uint8_t col;
    uint16_t line;
    uint32_t seq;            // the statement it stands in
    const char *file;
    int32_t next;            // next unresolved reference of the same label plus one, 0 for none
};

enum class BlockKind : uint8_t { do_loop, if_then, else_if, else_part };

// A DO range or one part of an IF construct. Its statements are those
// numbered after open_seq up to last_seq.
struct BlockRecord {
    BlockKind kind;
    bool doubtful;           // opened by a statement with a syntax error: closed silently
    uint8_t col;
    uint16_t line;
    uint16_t construct_line; // the block IF of the part
    uint32_t label;          // a DO's terminal label, 0 for none
    uint32_t open_seq, last_seq;
    const char *file;
    bool in_include;
    // A counted DO: its variable's slot (-1 for none) and, when its bounds
    // are constants, the least and the greatest value it takes.
    int32_t var;
    bool range_known;
    int64_t first, last;
    bool conditional;        // an IF or a jump in the loop so far: what follows may not run for every value
};

// What the current statement did to the blocks, for its label and for a
// DO loop it may end.
enum class BlockOp : uint8_t { none, opened_do, opened_if, else_if, else_part, end_if, end_do };

struct StructureState {
    uint32_t seq;                     // number of the statement being read
    std::vector<LabelReference> refs;
    std::vector<BlockRecord> blocks;  // every block of the module
    std::vector<uint32_t> defined;    // labels defined in the module, in order
    uint32_t open[max_block_depth];   // the open blocks, innermost last
    uint32_t depth;
    uint32_t overflow;                // openers past the nesting limit, not on the stack
    bool overflow_reported;
    uint32_t do_label;                // the label of the DO being read, 0 for none
    BlockOp op;
    uint32_t label_block;             // the label's block plus one, when op says so
    bool loops_ended;                 // the DO loops the statement's label ends have been ended
    uint32_t ended_block;             // the innermost of them plus one, 0 for none
    bool erroneous;                   // the statement has a syntax error
    int32_t loop_var;                 // the DO being read: its variable's slot, -1 for none
    bool loop_known;                  // its bounds are constant and it takes at least one value
    int64_t loop_first, loop_last;
};
extern StructureState structure;
extern LabelRecord label_table[max_label + 1];

void reset_structure();

// The operations the grammar's actions call; each does nothing with the
// switch off.
void note_label_reference(const Token &label);
void note_io_label(const Token &value, LabelUse use);
void note_statement_label(const Token &label);
void note_end_label(const Token &label);
void note_statement_end();
void note_erroneous_statement(int16_t first_code, bool then_seen);
void note_block_if(const Token &keyword);
void note_else_if(const Token &keyword);
void note_else(const Token &keyword);
void note_end_if(const Token &keyword);
void note_do(const Token &keyword);
void note_end_do(const Token &keyword);
// At the module's end: blocks left open and labels never defined.
void finish_structure_module();

// A label of a GO TO, arithmetic IF, DO, ASSIGN or alternate return.
inline void label_reference(const Token &label) {
    if (settings.structure) note_label_reference(label);
}
// A control-list or format value that may be a label.
inline void io_label(const Token &value, LabelUse use) {
    if (settings.structure) note_io_label(value, use);
}
// The label of a statement just finished, and of an END statement.
inline void statement_label(const Token &label) {
    if (settings.structure) note_statement_label(label);
}
inline void end_label(const Token &label) {
    if (settings.structure) note_end_label(label);
}
inline void structure_statement_end() {
    if (settings.structure) note_statement_end();
}
// A statement with a syntax error, by its first word; then_seen: THEN was
// its last.
inline void structure_of_erroneous(int16_t first_code, bool then_seen) {
    if (settings.structure) note_erroneous_statement(first_code, then_seen);
}
inline void finish_structure() {
    if (settings.structure) finish_structure_module();
}
inline void block_if_statement(const Token &keyword) {
    if (settings.structure) note_block_if(keyword);
}
inline void else_if_statement(const Token &keyword) {
    if (settings.structure) note_else_if(keyword);
}
inline void else_statement(const Token &keyword) {
    if (settings.structure) note_else(keyword);
}
inline void end_if_statement(const Token &keyword) {
    if (settings.structure) note_end_if(keyword);
}
inline void do_statement(const Token &keyword) {
    if (settings.structure) note_do(keyword);
}
inline void end_do_statement(const Token &keyword) {
    if (settings.structure) note_end_do(keyword);
}

// The variable and the bounds of a counted DO.
void note_loop_bounds(const Token &first, const Token &last, const Token *step);
void note_loop_variable(const Token &variable);
inline void loop_bounds(const Token &first, const Token &last, const Token *step) {
    if (settings.structure) note_loop_bounds(first, last, step);
}
inline void loop_variable(const Token &variable) {
    if (settings.structure) note_loop_variable(variable);
}
// An IF condition has been read: the open loops no longer run straight.
void note_condition();
inline void structure_condition() {
    if (settings.structure) note_condition();
}
// The innermost open DO loop over the variable in the slot, or none.
const BlockRecord *loop_over(uint16_t slot);

// The labels defined and never referenced, in ascending order.
void unreferenced_labels(std::vector<uint32_t> &list);
