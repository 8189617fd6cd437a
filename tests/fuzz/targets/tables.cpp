// Table files: the input is a .dbf file and, behind the word MEMOS, its .dbt file.
#include "host/core/files.h"
#include "host/core/tables/table.h"
#include "host/core/text.h"
#include "tests/fuzz/target.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace fuzz {

namespace {

using host::Table;

constexpr std::string_view memo_mark = "MEMOS";
constexpr Table::Columns columns{.key = "thekey", .data = "thedata"};

void require(bool condition, const char* promise)
{
    if (!condition)
        throw std::logic_error(promise);
}

/// A write changes the header's date and row count and one row, which it may add. Every other byte of the file stays.
void require_kept(std::string_view before, std::string_view after)
{
    using host::file_format::TableHeader;
    TableHeader header;
    std::memcpy(&header, before.data(), sizeof header);
    require(after.size() >= before.size(), "A write keeps every row of the file");
    std::optional<size_t> changed_row;
    for (size_t at = 0; at < before.size(); ++at) {
        const bool dated_or_counted =
            at >= offsetof(TableHeader, years_since_1900) && at < offsetof(TableHeader, header_size);
        if (before[at] == after[at] || dated_or_counted)
            continue;
        require(at >= header.header_size, "A write keeps the header");
        const size_t row = (at - header.header_size) / header.row_size;
        require(changed_row.value_or(row) == row, "A write changes one row");
        changed_row = row;
    }
}

std::vector<host::Value> values_in(const Table& table)
{
    std::vector<host::Value> values;
    for (size_t row = 0; row < table.row_count(); ++row) {
        for (size_t field = 0; field < table.field_count(); ++field)
            values.push_back(table.value(row, field));
    }
    return values;
}

class Tables : public Target {
    void run(std::string_view input) override
    {
        const size_t mark = input.find(memo_mark);
        const auto file = input.substr(0, mark);
        const std::string path = scratch.write("table.dbf", file);
        if (mark != std::string_view::npos)
            scratch.write("table.dbt", input.substr(mark + memo_mark.size()));
        auto table = Table::open(path);
        if (!table)
            return;

        values_in(*table);
        table->look_up(columns, "k");
        if (table->store(columns, "k", "d")) {
            require_kept(file, host::read_bytes(path).value_or(""));
            const auto again = Table::open(path);
            require(again && values_in(*again) == values_in(*table), "A written table reads back");
            require(host::trimmed(again->look_up(columns, "k").value_or("")) == "d", "What was stored is found");
        }
        if (table->copy_structure(scratch.path("copy.dbf"))) {
            const auto copy = Table::open(scratch.path("copy.dbf"));
            require(copy && copy->field_count() == table->field_count(), "A copy has the same fields");
        }
    }
};

} // namespace

std::unique_ptr<Target> make_target()
{
    return std::make_unique<Tables>();
}

} // namespace fuzz
