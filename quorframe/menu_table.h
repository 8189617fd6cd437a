// The right-click menu of an edit box. Its table has a row an item: "BAR" and the item's number in the first column,
// "NOUN-" or "FOOTER-" and the prompt in the second.
#pragma once

#include "host/core/value.h"

#include <optional>

namespace quorframe {

struct MenuItem {
    std::string prompt;
    /// A footer stands for the value that the control has already.
    bool is_footer = false;
};

/// The first two columns of every row. Nothing when the file is missing or has no rows.
std::optional<host::Array> read_menu_table(std::string_view path);

/// Shows the items in the order of their numbers, and waits. Of two rows with one number the later counts.
std::optional<MenuItem> choose_menu_item(const host::Array& rows);

} // namespace quorframe
