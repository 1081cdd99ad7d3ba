// The end-of-run checks of COMMON blocks: each block's declarations are
// compared with the one that has the most variables, word by word or
// variable by variable as the common setting asks.
#include "global/common_checks.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "renderers/report_findings.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include <cstdio>
#include <vector>

namespace {

// Compares all declarations of each COMMON block once the whole program has been read, and reports
// those that disagree. check_common_blocks walks the global table, and check_block picks one
// declaration as reference and pairs each of the others with it. Depending on the common setting,
// a pair is compared by storage words, which allows a different split into variables, or position
// by position. Every finding is added to run.findings, which can decide the exit status, and is
// printed in either the one-line or the longer style.
const char *plural(unsigned long count) { return count == 1 ? "" : "s"; }

// Location fields as printed: a header without a module or file shows an
// empty name, never a null one.
const char *module_of(const CommonListHeader &h) { return module_name(h.module); }
const char *file_of(const CommonListHeader &h) { return h.file != nullptr ? h.file : ""; }
unsigned line_of(const CommonListHeader &h) { return h.line; }

// Findings stand at the compared declaration c and name the reference b's
// place at the end of their text; b is their related place.
Finding finding_at(MessageId id, const CommonListHeader &c, const CommonListHeader &b, std::string text) {
    Finding f = report_finding(id, file_of(c), line_of(c), module_of(c));
    f.text = std::move(text);
    f.text += format_text(" in module %s line %u file %s", module_of(b), line_of(b), file_of(b));
    f.related.push_back({file_of(b), line_of(b), module_of(b)});
    return f;
}

// The classic report's two lines of a finding: what the reference b says
// and what the compared declaration c says, each with its place.
void add_sides(Finding &f, const CommonListHeader &b, const std::string &at_b, const CommonListHeader &c,
               const std::string &at_c) {
    f.classic_lines.push_back(
        format_text("\t%s in module %s line %u file %s", at_b.c_str(), module_of(b), line_of(b), file_of(b)));
    f.classic_lines.push_back(
        format_text("\t%s in module %s line %u file %s", at_c.c_str(), module_of(c), line_of(c), file_of(c)));
}

// Whether a finding at declaration c about the block of that name is given.
bool given_at(MessageId id, const CommonListHeader &c, const char *name) {
    return is_reported(id, c.file, c.line, module_of(c), {name});
}

// More than three positions are cut off with " etc..." in the classic
// report and left out of the one-line style; the machine formats give
// every one.
bool past_cut_off(size_t k) { return k > 3 && !machine_messages(); }

// Total storage words: every element is one word whatever its type.
uint32_t length_in_words(const CommonListHeader &h) {
    // The variables' element counts are added up, so two declarations that divide the same storage
    // differently come out equal.
    uint32_t words = 0;
    for (uint32_t i = 0; i < h.var_count; i++) words += element_count(h.vars[i].dims_size);
    return words;
}

// One side of the word walk: the variable being read and its words not yet
// compared.
struct WordCursor {
    // Held by reference, so the header must outlive the cursor.
    const CommonListHeader &h;
    // Index of the next variable to load, not of the one being read.
    uint32_t position = 0;
    int16_t type = 0;
    uint32_t remaining = 0;

    // False once the side has no words left.
    bool refill() {
        // Words left over from the current variable are used up before the next one is loaded, so
        // calling this again without consuming anything changes nothing.
        if (remaining != 0) return true;
        if (position >= h.var_count) return false;
        const CommonListElement &v = h.vars[position++];
        type = packed_class(v);
        remaining = element_count(v.dims_size);
        return true;
    }
};

void check_block(const GlobalSymbol &g) {
    // The list must not be empty, which check_common_blocks makes sure of. On a tie the later
    // entry wins: with 3, 5 and 5 variables, the third declaration becomes the reference.
    const CommonListHeader *b = g.common_lists;
    for (const CommonListHeader *h = b->next; h != nullptr; h = h->next)
        if (h->var_count >= b->var_count) b = h;
    for (const CommonListHeader *c = g.common_lists; c != nullptr; c = c->next) {
        // Compares addresses, so only the reference itself is left out. A block declared once
        // therefore has nothing to be compared with.
        if (c == b) continue;
        // Level 3 asks for matching variables; levels 1 and 2 compare words.
        if (settings.common > 2)
            compare_common_by_variables(g.name, *b, *c);
        else
            compare_common_by_words(g.name, *b, *c);
    }
}

}  // namespace

void check_common_blocks() {
    if (settings.common == 0) return;
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        if (g.storage_class != class_common) continue;
        if (g.common_lists == nullptr) {
            if (!is_reported(MessageId::common_never_defined, nullptr, 0, nullptr, {g.name})) continue;
            run.findings++;
            // No declaration means no place to point at.
            Finding f = report_finding(MessageId::common_never_defined, nullptr, 0, nullptr);
            f.text = format_text("common block %s never defined", g.name);
            f.classic_heading = format_text("Common block %s never defined", g.name);
            render_report_finding(f);
            continue;
        }
        check_block(g);
    }
}

void compare_common_by_words(const char *name, const CommonListHeader &b, const CommonListHeader &c) {
    uint32_t lb = length_in_words(b), lc = length_in_words(c);
    if (settings.common >= 2 && lb != lc && given_at(MessageId::common_varying_length, c, name)) {
        run.findings++;
        Finding f = finding_at(MessageId::common_varying_length, c, b,
                               format_text("common block %s: varying length: %ld word%s here, %ld word%s", name,
                                           static_cast<long>(lc), plural(lc), static_cast<long>(lb), plural(lb)));
        f.classic_heading = format_text("Common block %s: varying length:", name);
        add_sides(f, b, format_text("Declared with %ld word%s", static_cast<long>(lb), plural(lb)), c,
                  format_text("Declared with %ld word%s", static_cast<long>(lc), plural(lc)));
        render_report_finding(f);
    }

    // Runs of equal words are skipped whole, so the walk takes one step per
    // variable rather than one per element.
    WordCursor sb{b}, sc{c};
    uint32_t word = 1;
    for (;;) {
        if (!sb.refill() || !sc.refill()) return;
        if (sb.type != sc.type) {
            if (!given_at(MessageId::common_type_mismatch, c, name)) return;
            run.findings++;
            Finding f = finding_at(MessageId::common_type_mismatch, c, b,
                                   format_text("common block %s: data type mismatch at word %ld: type %s here, type %s",
                                               name, static_cast<long>(word), type_name(sc.type), type_name(sb.type)));
            f.classic_heading = format_text("Common block %s: data type mismatch", name);
            add_sides(f, b, format_text("Word %ld is type %s", static_cast<long>(word), type_name(sb.type)), c,
                      format_text("Word %ld is type %s", static_cast<long>(word), type_name(sc.type)));
            render_report_finding(f);
            return;
        }
        uint32_t step = sb.remaining < sc.remaining ? sb.remaining : sc.remaining;
        sb.remaining -= step;
        sc.remaining -= step;
        word += step;
    }
}

void compare_common_by_variables(const char *name, const CommonListHeader &b, const CommonListHeader &c) {
    uint32_t n = b.var_count < c.var_count ? b.var_count : c.var_count;

    if (b.var_count != c.var_count && given_at(MessageId::common_varying_length, c, name)) {
        run.findings++;
        Finding f = finding_at(MessageId::common_varying_length, c, b,
                               format_text("common block %s: varying length: %d variable%s here, %d variable%s", name,
                                           static_cast<int>(c.var_count), plural(c.var_count),
                                           static_cast<int>(b.var_count), plural(b.var_count)));
        f.classic_heading = format_text("Common block %s: varying length:", name);
        add_sides(f, b, format_text("Declared with %d variable%s", static_cast<int>(b.var_count), plural(b.var_count)),
                  c, format_text("Declared with %d variable%s", static_cast<int>(c.var_count), plural(c.var_count)));
        render_report_finding(f);
    }

    std::vector<Finding> group;
    bool cut_off = false;
    for (uint32_t i = 0; i < n; i++) {
        const CommonListElement &vb = b.vars[i], &vc = c.vars[i];
        if (packed_class(vb) == packed_class(vc)) continue;
        if (!given_at(MessageId::common_type_mismatch, c, name)) continue;
        if (past_cut_off(group.size() + 1)) {
            cut_off = true;
            break;
        }
        run.findings++;
        Finding f = finding_at(MessageId::common_type_mismatch, c, b,
                               format_text("common block %s: data type mismatch at position %d: type %s here, type %s",
                                           name, static_cast<int>(i + 1), type_name(vc.type), type_name(vb.type)));
        f.classic_heading = format_text("Common block %s: data type mismatch", name);
        f.classic_lines.push_back(format_text("  at position %d:", static_cast<int>(i + 1)));
        add_sides(f, b, format_text("Variable declared type %s", type_name(vb.type)), c,
                  format_text("Variable declared type %s", type_name(vc.type)));
        group.push_back(std::move(f));
    }
    render_report_group(group, cut_off);

    // The dimension word holds just the two counts, so a differing word
    // gives one or two findings, each asked for on its own; the group's
    // heading stands over the first one given.
    group.clear();
    cut_off = false;
    for (uint32_t i = 0; i < n && !cut_off; i++) {
        const CommonListElement &vb = b.vars[i], &vc = c.vars[i];
        if (vb.dims_size == vc.dims_size) continue;
        long dim_b = dimension_count(vb.dims_size), dim_c = dimension_count(vc.dims_size);
        long size_b = element_count(vb.dims_size), size_c = element_count(vc.dims_size);
        bool dims_given = dim_b != dim_c && given_at(MessageId::common_array_mismatch, c, name);
        bool size_given = size_b != size_c && given_at(MessageId::common_array_mismatch, c, name);
        for (bool dims : {true, false}) {
            if (!(dims ? dims_given : size_given)) continue;
            if (past_cut_off(group.size() + 1)) {
                cut_off = true;
                break;
            }
            run.findings++;
            Finding f = finding_at(
                MessageId::common_array_mismatch, c, b,
                dims ? format_text("common block %s: array dimen/size mismatch at position %d: %ld dimension%s here, "
                                   "%ld dimension%s",
                                   name, static_cast<int>(i + 1), dim_c, plural(dim_c), dim_b, plural(dim_b))
                     : format_text("common block %s: array dimen/size mismatch at position %d: size %ld here, size %ld",
                                   name, static_cast<int>(i + 1), size_c, size_b));
            f.classic_heading = format_text("Common block %s: array dimen/size mismatch", name);
            f.classic_lines.push_back(format_text("at position %d:", static_cast<int>(i + 1)));
            if (dims)
                add_sides(f, b, format_text("Declared with %ld dimension%s", dim_b, plural(dim_b)), c,
                          format_text("Declared with %ld dimension%s", dim_c, plural(dim_c)));
            else
                add_sides(f, b, format_text("Declared with size %ld", size_b), c,
                          format_text("Declared with size %ld", size_c));
            group.push_back(std::move(f));
        }
    }
    render_report_group(group, cut_off);
}
