// Table files: the input is a .dbf file and, behind the word MEMOS, its .dbt file.
#include "host/core/tables/table.h"
#include "host/core/text.h"
#include "tests/fuzz/target.h"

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
        const std::string path = scratch.write("table.dbf", input.substr(0, mark));
        if (mark != std::string_view::npos)
            scratch.write("table.dbt", input.substr(mark + memo_mark.size()));
        auto table = Table::open(path);
        if (!table)
            return;

        values_in(*table);
        table->look_up(columns, "k");
        if (table->store(columns, "k", "d")) {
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
