// Input/output statements: the count of finished control-list items, which
// tells an item's action where it stands in the list.
#pragma once
#include <cstdint>

struct IoStatements {
    uint16_t control_item_count;  // set to 0 as each statement with a control list begins
};
extern IoStatements io;

struct Token;

// A control-list item without a keyword: the unit, or the format in
// second place.
void control_unit(const Token &item);
// A control-list item keyword = value.
void control_keyword(const Token &keyword, const Token &value);
// The unit of the short forms BACKSPACE u, ENDFILE u, REWIND u.
void short_form_unit(const Token &unit);
// An item of a data-transfer list.
void io_list_item(const Token &item);
// A format identifier of the short forms.
void format_identifier(const Token &format);
