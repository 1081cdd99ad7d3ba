// Which findings the run gives: the ignore and select settings name codes
// or prefixes of codes, select keeping only what it names and ignore then
// dropping what it names. A finding that is not given is neither printed
// nor counted.
#pragma once
#include <initializer_list>
#include "context/catalogue.h"

// Whether the settings give the row's findings. The settings' lists are
// read again whenever they have changed; an item that names no row is said
// on standard error, once, and passed over.
bool is_selected(const CatalogueRow &row);
// Reads the settings' lists now if they have changed, so that a bad item
// is said before the file it applies to is checked, even when that file
// gives no finding.
void update_selection();

// Whether a finding of the message at the place (a file or null for none,
// line 0 for the whole file), in the module (or none) and about the names,
// is given: selected, not silenced in the source and not held by the
// baseline read. The call stands where the finding would be counted, once
// for each finding, so that nothing is asked of a finding that is not made
// and a baseline's count is used up by the findings it stands for.
bool is_reported(MessageId id, const char *file, unsigned line, const char *module,
                 std::initializer_list<const char *> names);

// Whether the item, a code or a prefix of codes in any case, names the row.
bool code_item_matches(const char *item, size_t length, const CatalogueRow &row);
// Whether the item names at least one row of the catalogue.
bool code_item_known(const char *item, size_t length);
