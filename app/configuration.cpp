#include "app/configuration.h"

#include "host/core/files.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "host/core/tables/slots.h"

#include <utility>

namespace app {

namespace {

constexpr host::Table::Columns columns{.key = "thekey", .data = "thedata"};

/// Does one job on a table, with exact comparison on. A missing table is no error.
void with_table(std::string_view path, const std::function<void(host::Table&)>& job)
{
    if (!host::file_exists(path))
        return;
    const bool was_exact = std::exchange(host::settings.exact, true);
    if (const auto table = host::open_table(path))
        job(*table);
    host::close_table();
    host::settings.exact = was_exact;
}

} // namespace

std::string readCFG(std::string_view path, std::string_view key)
{
    std::string value;
    with_table(path, [&](host::Table& table) { value = host::trimmed(table.look_up(columns, key).value_or("")); });
    return value;
}

host::Value writeCFG(std::string_view path, std::string_view key, std::string_view value)
{
    bool written = false;
    with_table(path, [&](host::Table& table) { written = table.store(columns, key, value); });
    return written ? host::Value(true) : host::Value("");
}

bool makeCFG(std::string_view path)
{
    if (host::file_exists(path))
        return false;
    with_table(host::start_folder() + "\\inis\\default.dbf", [&](host::Table& table) { table.copy_structure(path); });
    return host::file_exists(path);
}

} // namespace app
