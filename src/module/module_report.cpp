// The end-of-module report: what the module declares and references, the
// variables whose usage looks wrong, names the standard does not allow, and
// COMMON blocks and EQUIVALENCE groups that may not port.
#include "module/module_report.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "renderers/report_findings.h"
#include "parser/modules.h"
#include "parser/specifications.h"
#include "parser/structure.h"
#include "symtab/hashtable.h"
#include "symtab/local_symbols.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Storage units of each type, by TypeCode: the COMMON check compares them.
constexpr uint8_t type_size[type_code_count] = {0, 4, 4, 8, 8, 4, 1, 4, 0, 0, 0, 0, 0, 0, 16};

// A code at or past type_code_count gives 0 instead of a read beyond the table.
unsigned storage_units(uint8_t type) { return type < type_code_count ? type_size[type] : 0; }

// Names shown with an implicit type, for the footnote that explains the star.
struct ReportState {
    // Set to zero when a report begins and again before the EQUIVALENCE check, so that each
    // footnote depends only on the stars printed since.
    uint32_t undeclared;
};
ReportState report_state;

// The star after a type that was never declared; every star shown is
// counted for the footnote.
const char *undeclared_mark(const LocalSymbol &e) {
    // The test reads the declared type, whereas the type printed beside the star comes from
    // symbol_type. Each call counts a star, so call this once per name printed.
    if (e.type != type_undf) return "";
    report_state.undeclared++;
    return "*";
}

// The cell of a name with a mark of at most nine characters, as
// "%10s%-9s" would print it; lists of thousands of names are built this way.
std::string plain_cell(const char *name, const char *mark) {
    size_t name_length = std::strlen(name), mark_length = std::strlen(mark);
    std::string cell;
    cell.reserve(std::max<size_t>(name_length, 10) + std::max<size_t>(mark_length, 9));
    cell.append(name_length < 10 ? 10 - name_length : 0, ' ').append(name);
    cell.append(mark).append(mark_length < 9 ? 9 - mark_length : 0, ' ');
    return cell;
}

// A name's cell in a classic list: the name right-aligned in ten columns,
// then its mark (with types: its type, or that it is an intrinsic).
std::string name_cell(const LocalSymbol &e, bool with_types) {
    if (!with_types) return plain_cell(e.name, "");
    if (has_flag(e, sym::intrinsic)) return format_text("%10s: intrns ", e.name);
    return format_text("%10s: %4s%1s  ", e.name, type_name(symbol_type(e)), undeclared_mark(e));
}

// Rows are wrapped by the name's width, whatever its mark.
uint16_t cell_width(const char *name) { return static_cast<uint16_t>(std::max<size_t>(std::strlen(name), 10) + 9); }

void print_name_list(LocalSymbol *const *list, size_t count, bool with_types) {
    FILE *out = run.list_file;
    std::fputc('\n', out);
    CellRows rows{};
    for (size_t i = 0; i < count; i++)
        print_cell(out, rows, name_cell(*list[i], with_types).c_str(), cell_width(list[i]->name));
    std::fputc('\n', out);
}

void print_name_list(const std::vector<LocalSymbol *> &list, bool with_types) {
    print_name_list(list.data(), list.size(), with_types);
}

void print_variable_table(const std::vector<LocalSymbol *> &list) {
    FILE *out = run.list_file;
    std::fprintf(out, "\n ");
    for (int column = 0; column < 4; column++) std::fprintf(out, "%5sName Type Dims", "");
    for (size_t i = 0; i < list.size(); i++) {
        const LocalSymbol &e = *list[i];
        // Four cells to a line. A cell is 18 columns plus this separator, matching the 19 columns
        // of each heading above.
        std::fprintf(out, i % 4 == 0 ? "\n" : " ");
        std::fprintf(out, "%10s", e.name);
        std::fprintf(out, " %4s%1s", type_name(symbol_type(e)), undeclared_mark(e));
        // An array's info is its dimension word, from which the count is taken. Other names get
        // two blanks, the width of a one-digit count, to keep the columns aligned.
        if (has_flag(e, sym::array))
            std::fprintf(out, " %ld", static_cast<long>(dimension_count(e.info)));
        else
            std::fprintf(out, "%2s", "");
    }
    std::fprintf(out, "\n");
}

void print_undeclared_footnote() {
    std::fprintf(run.list_file, "\n* Variable not declared.");
    std::fprintf(run.list_file, " Type has been implicitly defined.\n");
}

// Refills the list with the local entries, in table order, that keep
// accepts; returns how many there are.
template <typename Keep>
size_t collect(std::vector<LocalSymbol *> &list, Keep keep) {
    // Clearing keeps the allocated room. The pointers gathered lead into the local table and hold
    // only while its entries stay where they are.
    list.clear();
    // keep is called exactly once per entry, in table order; collect_variables depends on this to
    // count inside its test.
    for (uint32_t i = 0; i < symbols.local.count; i++)
        if (keep(symbols.local[i])) list.push_back(&symbols.local[i]);
    return list.size();
}

void sort_list(std::vector<LocalSymbol *> &list) { sort_by_name(list.data(), static_cast<uint32_t>(list.size())); }

// Takes out of a list the names whose finding is not given, judged where
// each name is declared or first appears; returns how many are left.
size_t drop_silenced(MessageId id, std::vector<LocalSymbol *> &list, const char *module) {
    std::erase_if(list, [id, module](const LocalSymbol *e) {
        return !is_reported(id, e->first_file, e->first_line, module, {e->name});
    });
    return list.size();
}

// When is_function is true, entry is not null; report_usage reads through entry on the strength of
// that.
struct ModuleFacts {
    const char *name;
    const LocalSymbol *entry;   // none if the name never got a local entry
    TypeCode type;
    bool is_function;
};

// Every name of a list is a finding at the place the name first appears,
// with the text text_of gives; the classic report shows the findings as
// one list of cells between the opening and the closing text.
template <typename TextOf>
void report_name_list(MessageId id, const std::vector<LocalSymbol *> &list, const ModuleFacts &m, bool with_types,
                      const std::string &opening, const char *closing, TextOf text_of) {
    run.findings += static_cast<uint32_t>(list.size());
    static std::vector<Finding> group;
    group.clear();
    bool classic = !findings_as_records();
    for (const LocalSymbol *e : list) {
        Finding f = report_finding(id, e->first_file != nullptr ? e->first_file : "", e->first_line, m.name);
        // The classic report prints the cell and never the text. Only a
        // printed cell may count its undeclared mark for the footnote.
        if (classic) {
            f.classic_cell = name_cell(*e, with_types);
            f.classic_width = cell_width(e->name);
        } else {
            f.text = text_of(*e);
        }
        group.push_back(std::move(f));
    }
    render_name_list(group, opening.c_str(), closing);
}

// The usage lists by their pattern of used, set and used-before-set.
MessageId usage_list_message(unsigned pattern) {
    switch (pattern) {
    case 0: return MessageId::declared_never_referenced;
    case 2: return MessageId::set_never_used;
    case 5: return MessageId::used_before_set;
    default: return MessageId::may_be_used_before_set;
    }
}

// Letters and digits are tested by range, so the locale has no say. An underscore or a dollar sign
// fails: MAX_V is nonstandard.
bool is_standard_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Built-in names begin with '%' and are the checker's, not the program's.
bool has_nonstandard_character(const char *name) {
    if (name[0] == '%') return false;
    for (const char *p = name; *p != '\0'; p++)
        if (!is_standard_character(*p)) return true;
    return false;
}


// A module whose name has no local entry is reported as a non-function of
// unknown type rather than read through a missing entry.
ModuleFacts module_facts(int16_t module_slot) {
    ModuleFacts m{};
    m.name = slot_name(static_cast<uint16_t>(module_slot));
    // The slot indexes the table directly, so it must not be negative; report_module returns
    // before this call if it is.
    m.entry = names.slots[module_slot].loc;
    if (m.entry == nullptr) {
        m.type = type_undf;
        m.is_function = false;
        return m;
    }
    m.type = symbol_type(*m.entry);
    // A function is recognised by elimination: whatever is not one of these four types counts as
    // one.
    m.is_function = m.type != type_prog && m.type != type_subr && m.type != type_comm && m.type != type_data;
    return m;
}

void print_module_header(const ModuleFacts &m, std::vector<LocalSymbol *> &list) {
    FILE *out = run.list_file;
    // The module's own name carries the entry flag too, so a module without ENTRY statements gives
    // a list of one. That is why the list is printed only when it holds more than one.
    collect(list, [](const LocalSymbol &e) { return has_flag(e, sym::entry); });
    sort_list(list);
    std::fprintf(out, "\n\nModule %s:", m.name);
    if (m.is_function) std::fprintf(out, " func:");
    std::fprintf(out, " %4s", type_name(m.type));
    // The star is printed here by hand, so it must also be counted by hand for the footnote to
    // appear.
    if (m.entry != nullptr && m.entry->type == type_undf) {
        std::fprintf(out, "*");
        report_state.undeclared++;
    }
    std::fprintf(out, "\n");
    if (list.size() > 1) {
        std::fprintf(out, "\nEntry Points\n");
        print_name_list(list, false);
    }
}

void print_class_list(std::vector<LocalSymbol *> &list, uint8_t storage_class, const char *title) {
    // With no match not even the title is printed.
    if (collect(list, [storage_class](const LocalSymbol &e) { return e.storage_class == storage_class; }) == 0)
        return;
    sort_list(list);
    std::fprintf(run.list_file, "%s", title);
    print_name_list(list, true);
}

void report_common_blocks(std::vector<LocalSymbol *> &list) {
    if (collect(list, [](const LocalSymbol &e) { return e.storage_class == class_common; }) == 0) return;
    sort_list(list);
    if (settings.symtab) {
        std::fprintf(run.list_file, "\nCommon blocks referenced:\n");
        print_name_list(list, false);
    }
    // The check takes the list collected and sorted above, so its findings come out in order of
    // block name.
    if (settings.portability) check_common_portability(list.data(), static_cast<uint32_t>(list.size()));
}

// Filled while the variables are collected and used by report_usage for its warnings about
// functions that change arguments or common variables.
struct VariableCounts {
    uint32_t arguments_set;
    uint32_t common_set;
};

// The variables of the module; a function's own name is its result
// variable, the name of any other module is not a variable of it.
VariableCounts collect_variables(std::vector<LocalSymbol *> &list, const ModuleFacts &m) {
    VariableCounts counts{};
    collect(list, [&](const LocalSymbol &e) {
        if (e.storage_class != class_variable) return false;
        // A subroutine's or program's entry names are dropped here, so they show up neither in the
        // variable table nor in the usage lists. A function's stay, since they hold its result.
        if (has_flag(e, sym::entry) && !m.is_function) return false;
        // The test counts as a side effect. It looks at dummies and common variables alike,
        // because a function that sets either changes data outside itself.
        if (has_flag(e, sym::argument) && has_flag(e, sym::set)) counts.arguments_set++;
        if (has_flag(e, sym::in_common) && has_flag(e, sym::set)) counts.common_set++;
        return true;
    });
    sort_list(list);
    return counts;
}

void report_usage(const std::vector<LocalSymbol *> &vars, const VariableCounts &counts, const ModuleFacts &m) {
    FILE *out = run.list_file;
    uint32_t n = static_cast<uint32_t>(vars.size());
    if (settings.symtab || settings.list) std::fprintf(out, "\n");
    print_usage_list(vars.data(), n, 0, "declared but never referenced", m.name);
    print_usage_list(vars.data(), n, 2, "set but never used", m.name);
    print_usage_list(vars.data(), n, 5, "used before set", m.name);
    print_usage_list(vars.data(), n, 7, "may be used before set", m.name);
    if (m.is_function && settings.novice <= 4) {
        const char *file = m.entry->first_file != nullptr ? m.entry->first_file : "";
        if (counts.arguments_set > 0 &&
            is_reported(MessageId::function_modifies_arguments, m.entry->first_file, m.entry->first_line, m.name,
                        {m.name})) {
            run.findings++;
            Finding f = report_finding(MessageId::function_modifies_arguments, file, m.entry->first_line, m.name);
            f.text = format_text("function %s modifies some of its arguments", m.name);
            f.classic_heading = format_text("Function %s modifies some of its arguments", m.name);
            render_report_finding(f);
        }
        if (counts.common_set > 0 &&
            is_reported(MessageId::function_modifies_common, m.entry->first_file, m.entry->first_line, m.name,
                        {m.name})) {
            run.findings++;
            Finding f = report_finding(MessageId::function_modifies_common, file, m.entry->first_line, m.name);
            f.text = format_text("function %s modifies some common variables", m.name);
            f.classic_heading = format_text("Function %s modifies some common variables", m.name);
            render_report_finding(f);
        }
    }
    if (settings.symtab || settings.list) std::fprintf(out, "\n");
}

// EXTERNAL procedures and statement functions never referenced as functions
// need no type; intrinsics have theirs.
void report_undeclared_types(std::vector<LocalSymbol *> &list, const ModuleFacts &m) {
    size_t n = collect(list, [](const LocalSymbol &e) {
        if (e.type != type_undf || has_flag(e, sym::intrinsic)) return false;
        return !(has_flag(e, sym::external) && !has_flag(e, sym::invoked_as_function));
    });
    if (n == 0 || drop_silenced(MessageId::undeclared_type_in_module, list, m.name) == 0) return;
    sort_list(list);
    report_name_list(MessageId::undeclared_type_in_module, list, m, false,
                     format_text("\nIdentifiers of undeclared type in module %s:\n", m.name), "\n",
                     [&](const LocalSymbol &e) {
                         return joined_text({"identifier ", e.name, " of undeclared type in module ", m.name});
                     });
}

void report_standard_names(std::vector<LocalSymbol *> &list, const ModuleFacts &m) {
    if (collect(list, [](const LocalSymbol &e) { return std::strlen(e.name) > 6; }) > 0 &&
        drop_silenced(MessageId::name_longer_than_six, list, m.name) > 0) {
        sort_list(list);
        run.warning_count++;
        report_name_list(MessageId::name_longer_than_six, list, m, false,
                         format_text("\nNames longer than 6 chars in module %s (nonstandard):\n", m.name), "\n",
                         [&](const LocalSymbol &e) {
                             return joined_text(
                                 {"name ", e.name, " longer than 6 chars in module ", m.name, " (nonstandard)"});
                         });
    }
    if (collect(list, [](const LocalSymbol &e) { return has_nonstandard_character(e.name); }) > 0 &&
        drop_silenced(MessageId::name_nonstandard_characters, list, m.name) > 0) {
        sort_list(list);
        run.warning_count++;
        report_name_list(MessageId::name_nonstandard_characters, list, m, false,
                         format_text("\nNames containing nonstandard characters in module %s:\n", m.name), "\n",
                         [&](const LocalSymbol &e) {
                             return joined_text(
                                 {"name ", e.name, " contains nonstandard characters in module ", m.name});
                         });
    }
}

void report_non_unique_names(std::vector<LocalSymbol *> &list, const ModuleFacts &m) {
    list.assign(symbols.local.count, nullptr);
    list.resize(find_non_unique_names(list.data()));
    if (list.empty() || drop_silenced(MessageId::name_not_unique_in_six, list, m.name) == 0) return;
    sort_list(list);
    report_name_list(
        MessageId::name_not_unique_in_six, list, m, false,
        format_text("\nIdentifiers which are not unique in first six chars in module %s:\n", m.name), "\n",
        [&](const LocalSymbol &e) {
            return joined_text({"identifier ", e.name, " not unique in first six chars in module ", m.name});
        });
}

// Dummy arguments referenced with parentheses but never dimensioned are
// taken for functions; most likely they are arrays.
void report_possible_arrays(std::vector<LocalSymbol *> &list, const ModuleFacts &m) {
    size_t n = collect(list, [](const LocalSymbol &e) {
        return has_flag(e, sym::argument) && has_flag(e, sym::external) && e.type != type_subr &&
               !has_flag(e, sym::declared_external);
    });
    if (n == 0 || (n = drop_silenced(MessageId::possibly_undeclared_array, list, m.name)) == 0) return;
    sort_list(list);
    run.warning_count++;
    report_name_list(MessageId::possibly_undeclared_array, list, m, false,
                     format_text("\nWarning in module %s: possibly undeclared array%s:\n", m.name, n == 1 ? "" : "s"),
                     "\n", [&](const LocalSymbol &e) {
                         return joined_text({"possibly undeclared array ", e.name, " in module ", m.name});
                     });
}

// Each ring is reported once, from its member first in the table.
void report_mixed_equivalence(std::vector<LocalSymbol *> &ring, const ModuleFacts &m) {
    report_state.undeclared = 0;
    bool first_group = true;
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        LocalSymbol &e = symbols.local[i];
        if (e.storage_class != class_variable || e.equiv_link == &e) continue;
        ring.clear();
        bool seen_earlier = false;
        LocalSymbol *p = &e;
        // A ring never holds more members than the table has entries.
        do {
            if (p->index < e.index) {
                seen_earlier = true;
                break;
            }
            ring.push_back(p);
            p = p->equiv_link;
        } while (p != &e && p != nullptr && ring.size() < symbols.local.count);
        if (seen_earlier) continue;
        TypeCode t = symbol_type(*ring[0]);
        bool mixed = std::any_of(ring.begin(), ring.end(), [t](const LocalSymbol *q) { return symbol_type(*q) != t; });
        if (!mixed || drop_silenced(MessageId::mixed_types_equivalenced, ring, m.name) == 0) continue;
        sort_list(ring);
        report_name_list(
            MessageId::mixed_types_equivalenced, ring, m, true,
            first_group ? format_text("\nMixed types equivalenced in module %s (not portable):\n", m.name)
                        : std::string(" and\n"),
            "\n", [&](const LocalSymbol &q) {
                return format_text("%s of type %s equivalenced with variables of other types in module %s (not portable)",
                                   q.name, type_name(symbol_type(q)), m.name);
            });
        first_group = false;
    }
    if (report_state.undeclared > 0) print_undeclared_footnote();
}

// Labels are listed as names are, in ascending order.
void report_unreferenced_labels(const ModuleFacts &m) {
    static std::vector<uint32_t> labels;
    unreferenced_labels(labels);
    std::erase_if(labels, [&m](uint32_t value) {
        const LabelRecord &l = label_table[value];
        std::string label = std::to_string(value);
        return !is_reported(MessageId::label_never_referenced, l.file, l.line, m.name, {label.c_str()});
    });
    if (labels.empty()) return;
    run.warning_count++;
    run.findings += static_cast<uint32_t>(labels.size());
    static std::vector<Finding> group;
    group.clear();
    bool classic = !findings_as_records();
    for (uint32_t value : labels) {
        const LabelRecord &l = label_table[value];
        std::string label = std::to_string(value);
        Finding f = report_finding(MessageId::label_never_referenced, l.file != nullptr ? l.file : "", l.line, m.name);
        if (classic) {
            f.classic_cell = plain_cell(label.c_str(), "");
            f.classic_width = cell_width(label.c_str());
        } else {
            f.text = joined_text({"label ", label.c_str(), " defined but never referenced in module ", m.name});
        }
        group.push_back(std::move(f));
    }
    render_name_list(group, format_text("\nLabels defined but never referenced in module %s:\n", m.name).c_str(), "\n");
}

}  // namespace

void sort_by_name(LocalSymbol **list, uint32_t count) {
    // A module's lists are mostly short: a stable insertion sort orders them
    // as the library's stable sort would, without its temporary buffer.
    constexpr uint32_t short_list = 32;
    // Both ways must give the same order, stability included, or the output would change when a
    // list passes 32 names.
    if (count <= short_list) {
        for (uint32_t i = 1; i < count; i++) {
            LocalSymbol *e = list[i];
            uint32_t j = i;
            // The strict comparison stops at an equal name, so entries with the same name keep
            // their table order.
            for (; j > 0 && std::strcmp(e->name, list[j - 1]->name) < 0; j--) list[j] = list[j - 1];
            list[j] = e;
        }
        return;
    }
    std::stable_sort(list, list + count,
                     [](const LocalSymbol *a, const LocalSymbol *b) { return std::strcmp(a->name, b->name) < 0; });
}

void report_module(int16_t module_slot) {
    record_resource_marks();
    if (module_slot < 0) return;
    ModuleFacts m = module_facts(module_slot);
    report_state.undeclared = 0;
    // Kept from module to module, so that their room is allocated once.
    static std::vector<LocalSymbol *> list, vars;
    list.clear();
    list.reserve(symbols.local.count);

    if (settings.symtab) {
        print_module_header(m, list);
        print_class_list(list, class_subprog, "\nExternal subprograms referenced:\n");
        print_class_list(list, class_stmt_fun, "\nStatement functions defined:\n");
    }
    if (settings.symtab || settings.portability) report_common_blocks(list);
    if (settings.symtab || settings.usage) {
        VariableCounts counts = collect_variables(vars, m);
        if (settings.symtab && !vars.empty()) {
            std::fprintf(run.list_file, "\nVariables:\n ");
            print_variable_table(vars);
        }
        if (settings.symtab && report_state.undeclared > 0) print_undeclared_footnote();
        if (settings.usage) report_usage(vars, counts, m);
    }
    if (settings.declare || specs.implicit_none_seen) report_undeclared_types(list, m);
    if (settings.f77) report_standard_names(list, m);
    if (settings.sixchar) report_non_unique_names(list, m);
    if (settings.novice <= 2) report_possible_arrays(list, m);
    if (settings.portability) report_mixed_equivalence(list, m);
    if (settings.structure) report_unreferenced_labels(m);
}

uint32_t find_non_unique_names(LocalSymbol **list) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < symbols.local.count; i++) {
        LocalSymbol &e = symbols.local[i];
        // Block names and other names are separate name spaces: a block is compared only with
        // blocks, through Cloc, and any other name through loc.
        bool common = e.storage_class == class_common;
        uint32_t h = hash_name(e.name);
        // Names alike in six characters share a home slot and one run of
        // occupied slots; the walk ends at the run's end, or after one turn
        // of a table with no empty slot.
        uint32_t slot = slot_of(h);
        for (unsigned probes = 0; probes < names.slot_count; probes++, h = rehash(h), slot = next_probe_slot(slot, h)) {
            const HashEntry &s = names.slots[slot];
            if (s.name == nullptr) break;
            // The name table also holds names with no entry in this module; these have a null
            // pointer here and cannot clash.
            const LocalSymbol *other = common ? s.Cloc : s.loc;
            // The full comparison keeps an entry from matching itself. VELOCX1 and VELOCX2 agree
            // in six characters and differ after, so each is listed when its own turn comes; ABC
            // and ABCD differ within six and are not.
            if (other != nullptr && std::strcmp(s.name, e.name) != 0 && std::strncmp(s.name, e.name, 6) == 0) {
                list[n++] = &e;
                // One clash is enough. Stopping here keeps n within the number of local entries,
                // the room the caller must provide.
                break;
            }
        }
    }
    return n;
}

namespace {

// One portability finding on a block's declaration h: the record's text
// names the fault, the classic report gives it in two lines. False when
// the finding is not given.
bool report_block_portability(MessageId id, const LocalSymbol &block, const CommonListHeader *h, const char *fault,
                              const char *classic_first, const char *classic_second) {
    const char *module = module_name(h->module);
    if (!is_reported(id, h->file, h->line, module, {block.name})) return false;
    run.findings++;
    Finding f = report_finding(id, h->file != nullptr ? h->file : "", h->line, module);
    f.text = format_text("common block %s has %s in module %s (may not be portable)", block.name, fault, module);
    f.classic_heading = format_text("Common block %s line %u module %s has %s", block.name, h->line, module,
                                    classic_first);
    f.classic_lines.push_back(format_text("  %s", classic_second));
    render_report_finding(f);
    return true;
}

}  // namespace

void check_common_portability(LocalSymbol *const *blocks, uint32_t count) {
    for (uint32_t b = 0; b < count; b++) {
        const LocalSymbol &block = *blocks[b];
        const CommonListHeader *h = block.common_header;
        if (h == nullptr || h->var_count == 0) continue;
        unsigned previous = storage_units(h->vars[0].type);
        bool seen_char = false, seen_other = false;
        for (uint32_t k = 0; k < h->var_count; k++) {
            uint8_t type = h->vars[k].type;
            (type == type_char ? seen_char : seen_other) = true;
            if (seen_char && seen_other) {
                report_block_portability(MessageId::common_mixed_character, block, h,
                                         "mixed character and non-character variables", "mixed",
                                         "character and non-character variables (may not be portable)");
                break;
            }
            unsigned units = storage_units(type);
            if (units > previous) {
                report_block_portability(MessageId::common_long_after_short, block, h,
                                         "long data type following short data type", "long data type",
                                         "following short data type (may not be portable)");
                break;
            }
            previous = units;
        }
    }
}

void print_usage_list(LocalSymbol *const *list, uint32_t count, unsigned pattern, const char *phrase,
                      const char *module_name) {
    static std::vector<Finding> group;
    group.clear();
    bool classic = !findings_as_records(), dummy_shown = false;
    MessageId id = usage_list_message(pattern);
    for (uint32_t i = 0; i < count; i++) {
        const LocalSymbol &e = *list[i];
        if (has_flag(e, sym::in_common)) continue;
        if (has_flag(e, sym::argument) && pattern != 0) continue;
        if (has_flag(e, sym::parameter) && has_flag(e, sym::include_parameter) && pattern == 2) continue;
        if (has_flag(e, sym::entry) && pattern == 2) continue;
        unsigned state = (has_flag(e, sym::used) ? 4 : 0) + (has_flag(e, sym::set) ? 2 : 0) +
                         (has_flag(e, sym::used_before_set) ? 1 : 0);
        if (state != pattern) continue;
        if (!is_reported(id, e.first_file, e.first_line, module_name, {e.name})) continue;
        run.findings++;
        bool dummy = has_flag(e, sym::argument);
        Finding f = report_finding(id, e.first_file != nullptr ? e.first_file : "", e.first_line, module_name);
        if (classic) {
            f.classic_cell = plain_cell(e.name, dummy ? "*" : "");
            f.classic_width = cell_width(e.name);
        } else {
            f.text = joined_text({dummy ? "dummy argument " : "variable ", e.name, " ", phrase, " in module ", module_name});
        }
        dummy_shown = dummy_shown || dummy;
        group.push_back(std::move(f));
    }
    if (group.empty()) return;
    render_name_list(group, format_text("\nVariables %s in module %s:\n", phrase, module_name).c_str(),
                     dummy_shown ? "\n  * Dummy argument\n" : "\n");
}

void connect_module_wrap_up() {
    module_wrap_up.transfer = transfer_module_interface;
    module_wrap_up.report = report_module;
}
