// Input/output statements: the count of finished control-list items, which
// tells an item's action where it stands in the list.
#pragma once
#include <cstdint>

struct IoStatements {
    uint16_t control_item_count;  // set to 0 as each statement with a control list begins
};
extern IoStatements io;
