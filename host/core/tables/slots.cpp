#include "host/core/tables/slots.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

std::array<std::shared_ptr<Table>, slot_count> slots;
int selected = 1;

std::shared_ptr<Table>& selected_slot()
{
    return slots.at(selected - 1);
}

} // namespace

int current_slot()
{
    return selected;
}

void select_slot(int slot)
{
    selected = slot;
}

std::optional<int> lowest_free_slot()
{
    const auto* free = std::ranges::find(slots, nullptr);
    if (free == slots.end())
        return std::nullopt;
    return static_cast<int>(free - slots.begin()) + 1;
}

std::shared_ptr<Table> open_table(std::string_view path)
{
    close_table();
    if (auto table = Table::open(path))
        selected_slot() = std::make_shared<Table>(std::move(*table));
    return current_table();
}

std::shared_ptr<Table> current_table()
{
    return selected_slot();
}

void close_table()
{
    selected_slot().reset();
}

void close_all_tables()
{
    slots = {};
    selected = 1;
}

} // namespace host
