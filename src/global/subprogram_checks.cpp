// The end-of-run checks of subprograms. Each subprogram's headers are
// compared with one reference header, so the work grows with the number of
// headers and never with their square.
#include "global/subprogram_checks.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/selection.h"
#include "context/settings.h"
#include "module/global_table.h"
#include "renderers/report_findings.h"
#include "symtab/local_symbols.h"
#include "symtab/type_codes.h"
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Printed names of the storage classes; a code past the table prints as a
// variable's empty name rather than read beyond it.
constexpr const char *class_names[] = {"", "subprog", "common", "stmt fun", "label"};

// The bound is the table's own length, so codes 0 to 4 give their entry and a code such as 7 falls
// back to entry 0. A name appended to the table is covered without touching this test.
const char *class_name(uint8_t storage_class) {
    return storage_class < sizeof class_names / sizeof class_names[0] ? class_names[storage_class] : class_names[0];
}

// Zero takes the plural too, so a header without arguments prints as "0 arguments".
const char *plural(unsigned long count) { return count == 1 ? "" : "s"; }

// True when at least one bit of the mask is set, not all of them. Callers rely on this when they
// pass two flags joined, as in hdr::call | hdr::passed_as_arg.
bool has(const ArgListHeader &h, uint16_t flag) { return (h.flags & flag) != 0; }
bool has(const ArgListElement &e, uint16_t flag) { return (e.flags & flag) != 0; }

// Location fields as printed: a header without a module or file shows an
// empty name, never a null one.
const char *module_of(const ArgListHeader &h) { return module_name(h.module); }
const char *file_of(const ArgListHeader &h) { return h.file != nullptr ? h.file : ""; }
unsigned line_of(const ArgListHeader &h) { return h.line; }

// The label has two values: a header without the definition flag prints as "Invoked", whatever
// other flags it carries.
const char *defined_or_invoked(const ArgListHeader &h) { return has(h, hdr::definition) ? "Defined" : "Invoked"; }
const char *dummy_or_actual(const ArgListHeader &h) { return has(h, hdr::definition) ? "Dummy type" : "Actual type"; }

// Findings stand at header h and name the reference r's place at the end
// of their text, before the note, if any; r is their related place.
Finding finding_at(MessageId id, const ArgListHeader &h, const ArgListHeader &r, std::string text,
                   const char *note = "") {
    Finding f = report_finding(id, file_of(h), line_of(h), module_of(h));
    f.text = std::move(text);
    f.text += format_text(" in module %s line %u file %s%s", module_of(r), line_of(r), file_of(r), note);
    f.related.push_back({file_of(r), line_of(r), module_of(r)});
    return f;
}

// A line of the classic report naming a header's place after what it says.
std::string place_line(const ArgListHeader &h, const std::string &what) {
    return format_text("\t%s in module %s line %u file %s", what.c_str(), module_of(h), line_of(h), file_of(h));
}

// Whether a finding at header h about the subprogram of that name is given.
bool given_at(MessageId id, const ArgListHeader &h, const char *name) {
    return is_reported(id, h.file, h.line, module_of(h), {name});
}

// More than three positions of one comparison are cut off with " etc..."
// in the classic report and left out of the one-line style; the machine
// formats give every one.
bool past_cut_off(size_t k) { return k > 3 && !machine_messages(); }

// A type as a finding's text shows it: a class other than a variable's
// follows the type, so that a finding on the class alone still shows the
// difference.
std::string type_and_class(uint8_t type, uint8_t storage_class) {
    if (storage_class == class_variable) return format_text("type %s", type_name(type));
    return format_text("type %s %s", type_name(type), class_name(storage_class));
}

// A Hollerith constant may stand for an integer or logical argument.
bool hollerith_fits(uint8_t a, uint8_t b) { return a == type_holl && (b == type_intg || b == type_logl); }

void compare_number(const char *name, const ArgListHeader &r, const ArgListHeader &h) {
    if (r.arg_count == h.arg_count || !given_at(MessageId::varying_argument_count, h, name)) return;
    run.findings++;
    Finding f = finding_at(MessageId::varying_argument_count, h, r,
                           format_text("subprogram %s: varying number of arguments: %d argument%s here, %d argument%s",
                                       name, static_cast<int>(h.arg_count), plural(h.arg_count),
                                       static_cast<int>(r.arg_count), plural(r.arg_count)));
    f.classic_heading = format_text("Subprogram %s: varying number of arguments:", name);
    for (const ArgListHeader *side : {&r, &h})
        f.classic_lines.push_back(place_line(*side, format_text("%s with %d argument%s", defined_or_invoked(*side),
                                                                static_cast<int>(side->arg_count),
                                                                plural(side->arg_count))));
    render_report_finding(f);
}

void compare_types(const char *name, const ArgListHeader &r, const ArgListHeader &h, uint32_t n) {
    std::vector<Finding> group;
    bool cut_off = false;
    for (uint32_t i = 0; i < n; i++) {
        const ArgListElement &d = r.args[i], &a = h.args[i];
        if (packed_class(d) == packed_class(a)) continue;
        if (untyped_procedure(d) || untyped_procedure(a)) continue;
        if (hollerith_fits(d.type, a.type) || hollerith_fits(a.type, d.type)) continue;
        if (!given_at(MessageId::argument_type_mismatch, h, name)) continue;
        if (past_cut_off(group.size() + 1)) {
            cut_off = true;
            break;
        }
        run.findings++;
        // A dummy used as a function but given data was most likely meant
        // to be an array.
        bool maybe_array = has(r, hdr::definition) && d.storage_class == class_subprog &&
                           a.storage_class != class_subprog && d.type != type_subr && !has(d, arg::declared_external);
        const char *array_note = "(possibly it is an array which was not declared)";
        Finding f = finding_at(MessageId::argument_type_mismatch, h, r,
                               format_text("subprogram %s: argument data type mismatch at position %d: ", name,
                                           static_cast<int>(i + 1)) +
                                   type_and_class(a.type, a.storage_class) + " here, " +
                                   type_and_class(d.type, d.storage_class),
                               maybe_array ? " (possibly it is an array which was not declared)" : "");
        f.classic_heading = format_text("Subprogram %s:  argument data type mismatch", name);
        f.classic_lines.push_back(format_text("  at position %d:", static_cast<int>(i + 1)));
        f.classic_lines.push_back(place_line(
            r, format_text("%s %s %s", dummy_or_actual(r), type_name(d.type), class_name(d.storage_class))));
        f.classic_lines.push_back(place_line(
            h, format_text("%s %s %s", dummy_or_actual(h), type_name(a.type), class_name(a.storage_class))));
        if (maybe_array) f.classic_lines.push_back(format_text("\t%s", array_note));
        group.push_back(std::move(f));
    }
    render_report_group(group, cut_off);
}

// The names put the dummy argument's side first: array_vs_scalar means an array dummy given a
// scalar. For dims_sizes both sides are arrays whose shapes disagree.
enum class Arrayness { none, whole_vs_element, dims_sizes, array_vs_scalar, scalar_vs_whole };

// Classifies one position, with d the dummy and a the actual argument. The order of the tests
// matters: both-array cases are settled first, so the later lines can assume that at most one side
// carries the array flag.
Arrayness arrayness_finding(const ArgListElement &d, const ArgListElement &a) {
    bool d_array = has(d, arg::array), a_array = has(a, arg::array), a_element = has(a, arg::array_element);
    // An array element can carry the array flag as well, so it must be caught before the
    // whole-array case below, which would compare dimensions and sizes. Passing an element to an
    // array dummy counts as a finding just when novice is 1.
    if (d_array && a_array && a_element) return settings.novice == 1 ? Arrayness::whole_vs_element : Arrayness::none;
    if (d_array && a_array) {
        // Differences in shape between two whole arrays are likewise reported at novice 1 and at
        // no other value.
        if (settings.novice != 1) return Arrayness::none;
        uint32_t d_dim = dimension_count(d.dims_size), d_size = element_count(d.dims_size);
        uint32_t a_dim = dimension_count(a.dims_size), a_size = element_count(a.dims_size);
        // Sizes of 0 (assumed or adjustable) and 1 say nothing about the
        // extent, so only the dimension counts are compared then.
        if ((d_size <= 1 || a_size <= 1 || d_size == a_size) && d_dim == a_dim) return Arrayness::none;
        // Reached when the dimension counts differ, or when both sizes exceed 1 and differ. One
        // dimension of 10 against one of 20 gets here; one of 10 against one of size 1 does not;
        // one dimension against two does, whatever the sizes.
        return Arrayness::dims_sizes;
    }
    // From here on the novice setting plays no part: an array on one side and a scalar on the
    // other is reported at every level.
    if (d_array) return Arrayness::array_vs_scalar;
    // An array element given to a scalar dummy is a plain match and falls through to none.
    if (a_array && !a_element) return Arrayness::scalar_vs_whole;
    return Arrayness::none;
}

// Both sides of an arrayness finding in one text, the actual argument's
// first: "actual arg is scalar here, dummy arg is array".
std::string arrayness_sides(Arrayness finding, const ArgListElement &d, const ArgListElement &a) {
    switch (finding) {
    case Arrayness::whole_vs_element:
        return "actual arg is array element here, dummy arg is whole array";
    case Arrayness::dims_sizes: {
        long d_dim = dimension_count(d.dims_size), d_size = element_count(d.dims_size);
        long a_dim = dimension_count(a.dims_size), a_size = element_count(a.dims_size);
        return format_text("actual arg %ld dim%s size %ld here, dummy arg %ld dim%s size %ld", a_dim, plural(a_dim),
                           a_size, d_dim, plural(d_dim), d_size);
    }
    case Arrayness::array_vs_scalar:
        return "actual arg is scalar here, dummy arg is array";
    case Arrayness::scalar_vs_whole:
        return "actual arg is whole array here, dummy arg is scalar";
    case Arrayness::none:
        break;
    }
    return "";
}

// One side of an arrayness finding as the classic report says it: the
// dummy argument's or the actual argument's.
std::string classic_arrayness_side(Arrayness finding, const ArgListElement &e, bool dummy) {
    const char *who = dummy ? "Dummy arg" : "Actual arg";
    switch (finding) {
    case Arrayness::whole_vs_element:
        return format_text("%s is %s", who, dummy ? "whole array" : "array element");
    case Arrayness::dims_sizes: {
        long dim = dimension_count(e.dims_size), size = element_count(e.dims_size);
        return format_text("%s %ld dim%s size %ld", who, dim, plural(dim), size);
    }
    case Arrayness::array_vs_scalar:
        return format_text("%s is %s", who, dummy ? "array" : "scalar");
    case Arrayness::scalar_vs_whole:
        return format_text("%s is %s", who, dummy ? "scalar" : "whole array");
    case Arrayness::none:
        break;
    }
    return "";
}

void compare_arrayness(const char *name, const ArgListHeader &r, const ArgListHeader &h, uint32_t n) {
    std::vector<Finding> group;
    bool cut_off = false;
    for (uint32_t i = 0; i < n; i++) {
        const ArgListElement &d = r.args[i], &a = h.args[i];
        if (d.storage_class != class_variable || a.storage_class != class_variable) continue;
        if (d.type == type_holl || a.type == type_holl) continue;
        Arrayness finding = arrayness_finding(d, a);
        if (finding == Arrayness::none) continue;
        if (!given_at(MessageId::argument_arrayness_mismatch, h, name)) continue;
        if (past_cut_off(group.size() + 1)) {
            cut_off = true;
            break;
        }
        run.findings++;
        Finding f = finding_at(MessageId::argument_arrayness_mismatch, h, r,
                               format_text("subprogram %s: argument arrayness mismatch at position %d: ", name,
                                           static_cast<int>(i + 1)) +
                                   arrayness_sides(finding, d, a));
        f.classic_heading = format_text("Subprogram %s:  argument arrayness mismatch", name);
        f.classic_lines.push_back(format_text("  at position %d:", static_cast<int>(i + 1)));
        f.classic_lines.push_back(place_line(r, classic_arrayness_side(finding, d, true)));
        f.classic_lines.push_back(place_line(h, classic_arrayness_side(finding, a, false)));
        group.push_back(std::move(f));
    }
    render_report_group(group, cut_off);
}

void compare_usage(const char *name, const ArgListHeader &r, const ArgListHeader &h, uint32_t n) {
    std::vector<Finding> group;
    bool cut_off = false;
    for (uint32_t i = 0; i < n; i++) {
        const ArgListElement &d = r.args[i], &a = h.args[i];
        bool modified = has(d, arg::assigned) && !has(a, arg::lvalue);
        bool unset = has(d, arg::used_before_set) && !has(a, arg::set);
        if (!modified && !unset) continue;
        if (!given_at(MessageId::argument_usage_mismatch, h, name)) continue;
        if (past_cut_off(group.size() + 1)) {
            cut_off = true;
            break;
        }
        run.findings++;
        Finding f = finding_at(MessageId::argument_usage_mismatch, h, r,
                               format_text("subprogram %s: argument usage mismatch at position %d: %s", name,
                                           static_cast<int>(i + 1),
                                           modified ? "actual arg is const or expr here, dummy arg is modified"
                                                    : "actual arg not set here, dummy arg used before set"));
        f.classic_heading = format_text("Subprogram %s:  argument usage mismatch", name);
        f.classic_lines.push_back(format_text("  at position %d:", static_cast<int>(i + 1)));
        f.classic_lines.push_back(place_line(r, modified ? "Dummy arg is modified" : "Dummy arg used before set"));
        f.classic_lines.push_back(place_line(h, modified ? "Actual arg is const or expr" : "Actual arg not set"));
        group.push_back(std::move(f));
    }
    render_report_group(group, cut_off);
}

// Picks the reference header: the definition recorded first if there is
// one, else the call or passing recorded first, else the newest header.
const ArgListHeader *choose_reference(const GlobalSymbol &g, unsigned &definitions) {
    // Starts at the list head, which is the fallback when nothing better is found. An empty list
    // would return null, so callers must rule that out first.
    const ArgListHeader *r = g.arg_lists;
    definitions = 0;
    // The list runs from newest to oldest, so letting later matches overwrite r leaves the one
    // recorded first. For call C2, definition D2, call C1, definition D1, r goes C2, D2, stays D2
    // at C1, and ends at D1 with definitions at 2.
    for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next) {
        if (has(*h, hdr::definition)) {
            definitions++;
            r = h;
        } else if (has(*h, hdr::call | hdr::passed_as_arg) && !has(*r, hdr::definition)) {
            // The test above keeps a definition already chosen from being replaced by an older
            // call.
            r = h;
        }
    }
    return r;
}

// The header the others' types are compared with: the reference, or, when
// that is a passing with no type, the call or typed passing recorded first
// (none when there is no other).
const ArgListHeader *choose_type_reference(const GlobalSymbol &g, const ArgListHeader &r) {
    if (!untyped_procedure(r)) return &r;
    const ArgListHeader *t = nullptr;
    for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next)
        if (has(*h, hdr::call | hdr::passed_as_arg) && !untyped_procedure(*h)) t = h;
    return t;
}

// Every definition other than the reference that is given is a finding,
// pointing back at the reference; the classic report lists every
// definition, in list order, under one heading.
void report_multiple_definitions(const GlobalSymbol &g, const ArgListHeader &r) {
    // Each definition is asked once, since asking uses up a baseline's count.
    std::vector<Finding> group;
    for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next)
        if (has(*h, hdr::definition) && h != &r && given_at(MessageId::subprogram_multiply_defined, *h, g.name))
            group.push_back(finding_at(MessageId::subprogram_multiply_defined, *h, r,
                                       format_text("subprogram %s multiply defined: also defined", g.name)));
    if (group.empty()) return;
    run.findings += static_cast<uint32_t>(group.size());
    Finding &first = group.front();
    first.classic_heading = format_text("Subprogram %s multiply defined:", g.name);
    for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next)
        if (has(*h, hdr::definition))
            first.classic_lines.push_back(
                format_text("\tin module %s line %u file %s", module_of(*h), line_of(*h), file_of(*h)));
    render_report_group(group);
}

// Every header other than r, the EXTERNAL declarations and the passings
// with no type, whose type differs from r's.
void compare_header_types(const GlobalSymbol &g, const ArgListHeader &r) {
    for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next) {
        if (h == &r || has(*h, hdr::external_decl) || untyped_procedure(*h) || packed_class(*h) == packed_class(r))
            continue;
        if (!given_at(MessageId::subprogram_invoked_inconsistently, *h, g.name)) continue;
        run.findings++;
        Finding f = finding_at(MessageId::subprogram_invoked_inconsistently, *h, r,
                               format_text("subprogram %s invoked inconsistently: type %s here, type %s", g.name,
                                           type_name(h->type), type_name(r.type)));
        f.classic_heading = format_text("Subprogram %s invoked inconsistently:", g.name);
        for (const ArgListHeader *side : {&r, h})
            f.classic_lines.push_back(
                place_line(*side, format_text("%s type %s", defined_or_invoked(*side), type_name(side->type))));
        render_report_finding(f);
    }
}

void check_subprogram(const GlobalSymbol &g) {
    unsigned definitions;
    const ArgListHeader &r = *choose_reference(g, definitions);
    if (definitions > 1 && settings.external) report_multiple_definitions(g, r);

    if (definitions == 0 && settings.external && given_at(MessageId::subprogram_never_defined, r, g.name)) {
        run.findings++;
        const char *how = has(r, hdr::external_decl) ? "declared" : "invoked";
        bool maybe_array =
            r.arg_count != 0 && r.type != type_subr && !(g.flags & sym::declared_external) && settings.novice <= 3;
        const char *nor_invoked = g.flags & sym::used ? "" : " nor invoked";
        const char *array_note = "(possibly it is an array which was not declared)";
        Finding f = report_finding(MessageId::subprogram_never_defined, file_of(r), line_of(r), module_of(r));
        f.text = format_text("subprogram %s never defined%s (%s in module %s)%s%s", g.name, nor_invoked, how,
                             module_of(r), maybe_array ? " " : "", maybe_array ? array_note : "");
        f.classic_heading = format_text("Subprogram %s never defined%s", g.name, nor_invoked);
        f.classic_lines.push_back(
            format_text("\t%s in module %s line %u file %s", how, module_of(r), line_of(r), file_of(r)));
        if (maybe_array) f.classic_lines.push_back(format_text("\t%s", array_note));
        render_report_finding(f);
    }

    if (definitions > 0 && !(g.flags & sym::used) && g.type != type_data && !(g.flags & sym::library_module) &&
        given_at(MessageId::subprogram_never_invoked, r, g.name)) {
        run.findings++;
        // A program may have thousands of these: only the form the report
        // prints is made.
        Finding f = report_finding(MessageId::subprogram_never_invoked, file_of(r), line_of(r), module_of(r));
        if (findings_as_records()) {
            f.text = format_text("subprogram %s never invoked", g.name);
        } else {
            f.classic_heading = format_text("Subprogram %s never invoked\n\tdefined in module %s line %u file %s",
                                            g.name, module_of(r), line_of(r), file_of(r));
        }
        render_report_finding(f);
    }

    const ArgListHeader *t = choose_type_reference(g, r);
    if (t != nullptr && (has(*t, hdr::definition) || !has(*t, hdr::external_decl))) compare_header_types(g, *t);

    if (has(r, hdr::definition | hdr::call)) {
        for (const ArgListHeader *h = g.arg_lists; h != nullptr; h = h->next)
            if (h != &r && has(*h, hdr::call)) compare_arg_lists(g.name, r, *h);
    }
}

}  // namespace

void check_subprograms() {
    for (uint32_t i = 0; i < symbols.global.count; i++) {
        const GlobalSymbol &g = symbols.global[i];
        if (g.storage_class != class_subprog) continue;
        if (g.arg_lists == nullptr) {
            if (machine_messages()) continue;
            std::fprintf(run.list_file, "\nOops--global symbol %s has no argument lists", g.name);
            continue;
        }
        check_subprogram(g);
    }
}

// Compares one header h with the reference r. A pair yields at most ten findings: one for the
// number of arguments and up to three each for types, arrayness and usage.
void compare_arg_lists(const char *name, const ArgListHeader &r, const ArgListHeader &h) {
    // The shorter list sets the range. With 3 and 5 arguments, positions 1 to 3 are compared, and
    // the other two show up only in the finding on the number.
    uint32_t n = r.arg_count < h.arg_count ? r.arg_count : h.arg_count;
    compare_number(name, r, h);
    compare_types(name, r, h, n);
    // Two calls can still be compared by type, but arrayness and usage need a dummy on one side,
    // so they are skipped unless r is a definition.
    if (has(r, hdr::definition)) compare_arrayness(name, r, h, n);
    if (settings.usage && has(r, hdr::definition)) compare_usage(name, r, h, n);
}
