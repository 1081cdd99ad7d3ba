// Selection of findings by code from the ignore and select settings.
#include "context/selection.h"
#include "context/baseline.h"
#include "context/messages.h"
#include "context/settings.h"
#include "context/suppressions.h"
#include <cctype>
#include <cstring>
#include <string>

namespace {

struct Selection {
    // The setting values the table was made from; a change makes it again.
    const char *ignore;
    const char *select;
    bool made;
    bool selected[static_cast<size_t>(MessageId::count)];
};
Selection selection;

// Blanks around an item are no part of it.
bool is_item_blank(char c) { return c == ' ' || c == '\t'; }

// Calls each(item, length) for every item of a comma-separated list, with
// its blanks trimmed; empty items are passed over.
template <typename Each>
void for_each_item(const char *list, Each each) {
    const char *p = list;
    for (;;) {
        const char *end = std::strchr(p, ',');
        if (end == nullptr) end = p + std::strlen(p);
        const char *a = p, *b = end;
        while (a < b && is_item_blank(*a)) a++;
        while (b > a && is_item_blank(b[-1])) b--;
        if (b > a) each(a, static_cast<size_t>(b - a));
        if (*end == '\0') return;
        p = end + 1;
    }
}

// Marks every row the list names with value; reports the items that name
// none.
void mark_rows(const char *list, const char *setting, bool value) {
    for_each_item(list, [&](const char *item, size_t length) {
        if (!code_item_known(item, length)) {
            print_stderr("No message code begins with %.*s (-%s): ignored\n", static_cast<int>(length), item, setting);
            return;
        }
        for (size_t i = 0; i < catalogue_size; i++)
            if (code_item_matches(item, length, catalogue[i])) selection.selected[i] = value;
    });
}

void make_selection() {
    selection.ignore = settings.ignore;
    selection.select = settings.select;
    selection.made = true;
    const bool all = settings.select == nullptr;
    for (size_t i = 0; i < catalogue_size; i++) selection.selected[i] = all;
    if (settings.select != nullptr) mark_rows(settings.select, "select", true);
    if (settings.ignore != nullptr) mark_rows(settings.ignore, "ignore", false);
}

}  // namespace

bool code_item_matches(const char *item, size_t length, const CatalogueRow &row) {
    if (length > std::strlen(row.code)) return false;
    for (size_t k = 0; k < length; k++)
        if (std::toupper(static_cast<unsigned char>(item[k])) != row.code[k]) return false;
    return true;
}

bool code_item_known(const char *item, size_t length) {
    for (size_t i = 0; i < catalogue_size; i++)
        if (code_item_matches(item, length, catalogue[i])) return true;
    return false;
}

void update_selection() {
    if (!selection.made || selection.ignore != settings.ignore || selection.select != settings.select)
        make_selection();
}

bool is_selected(const CatalogueRow &row) {
    update_selection();
    return selection.selected[static_cast<size_t>(row.id)];
}

bool is_reported(MessageId id, const char *file, unsigned line, const char *module,
                 std::initializer_list<const char *> names) {
    const CatalogueRow &row = catalogue_row(id);
    // Asked first, so that a suppression of a message left out by the
    // settings still counts as used.
    const bool silenced = is_suppressed(row, file, line);
    if (silenced || !is_selected(row)) return false;
    return !taken_by_baseline(id, file, module, names);
}
