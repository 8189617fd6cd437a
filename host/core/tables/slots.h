// Table slots: the numbered places, from 1, in which tables are open. One slot is the current one.
#pragma once

#include "host/core/tables/table.h"

namespace host {

constexpr int slot_count = 255;

int current_slot();
/// The slot must exist.
void select_slot(int slot);
/// Nothing when every slot holds a table.
std::optional<int> lowest_free_slot();

/// Closes what the current slot holds and opens the table there. Null and a host error when that fails. The pointer
/// stays good even if an error handler closes the slot.
std::shared_ptr<Table> open_table(std::string_view path);
/// Null when the current slot is empty.
std::shared_ptr<Table> current_table();
/// Empties the current slot.
void close_table();
/// Empties every slot and selects the first.
void close_all_tables();

} // namespace host
