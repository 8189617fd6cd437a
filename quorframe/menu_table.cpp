#include "quorframe/menu_table.h"

#include "host/core/files.h"
#include "host/core/frontend.h"
#include "host/core/tables/table.h"
#include "host/core/text.h"
#include "host/core/value_text.h"

#include <map>

namespace quorframe {

namespace {

/// What follows the marker, whose case is ignored; nothing when the cell does not begin with it.
std::optional<std::string> after_marker(const host::Value& cell, std::string_view marker)
{
    const std::string_view text = host::trimmed(cell.text());
    if (!host::same_name(text.substr(0, marker.size()), marker))
        return std::nullopt;
    return std::string(text.substr(marker.size()));
}

std::map<double, MenuItem> items_by_number(const host::Array& rows)
{
    std::map<double, MenuItem> items;
    for (size_t row = 1; rows.columns() >= 2 && row <= rows.rows(); ++row) {
        const auto number = after_marker(rows.at(row, 1), "BAR");
        const auto noun = after_marker(rows.at(row, 2), "NOUN-");
        const auto footer = after_marker(rows.at(row, 2), "FOOTER-");
        if (number && (noun || footer))
            items[host::number_of(*number)] = {noun ? *noun : *footer, footer.has_value()};
    }
    return items;
}

} // namespace

std::optional<host::Array> read_menu_table(std::string_view path)
{
    const auto table = host::file_exists(path) ? host::Table::open(path) : std::nullopt;
    if (!table || table->row_count() == 0)
        return std::nullopt;
    host::Array rows(table->row_count(), 2);
    for (size_t row = 0; row < table->row_count(); ++row) {
        for (size_t field = 0; field < std::min(rows.columns(), table->field_count()); ++field)
            rows.at(row + 1, field + 1) = table->value(row, field);
    }
    return rows;
}

std::optional<MenuItem> choose_menu_item(const host::Array& rows)
{
    const auto items = items_by_number(rows);
    host::Dialogs::Menu menu{.prompts = {}, .font_name = "Times New Roman", .font_size = 12};
    for (const auto& [number, item] : items)
        menu.prompts.push_back(item.prompt);
    const auto choice = items.empty() ? std::nullopt : host::dialogs().choose_from_menu(menu);
    if (!choice || *choice >= items.size())
        return std::nullopt;
    return std::next(items.begin(), static_cast<std::ptrdiff_t>(*choice))->second;
}

} // namespace quorframe
