#include "classes/penwick/engine/field_table.h"

namespace classes {

namespace {

constexpr size_t columns = 10;

Field field_in(const host::Array& array, size_t row)
{
    const auto text = [&](size_t column) { return array.at(row, column).text(); };
    const auto number = [&](size_t column) { return array.at(row, column).number(); };
    return {text(1), text(2), text(3), number(4), number(5), number(6), number(7), text(8), text(9), text(10)};
}

} // namespace

bool Field::is_complete() const
{
    return !host::is_blank(name) && !host::is_blank(type) && height != not_given && width != not_given
           && top != not_given && left != not_given;
}

FieldTable::FieldTable(const host::Array& array) : FieldTable()
{
    for (size_t row = 1; array.columns() == columns && row <= array.rows(); ++row) {
        if (row == 1)
            start_with(field_in(array, row));
        else
            append(field_in(array, row));
    }
}

host::Array FieldTable::as_array() const
{
    std::vector<host::Value> cells;
    for (const auto& [name, type, value, height, width, top, left, extra, extra1, extra2] : rows_)
        cells.insert(cells.end(), {name, type, value, height, width, top, left, extra, extra1, extra2});
    auto array = host::Array::of(std::move(cells));
    array.resize(rows(), columns);
    return array;
}

size_t FieldTable::seek(std::string_view name) const
{
    const size_t* row = host::find_named(first_rows_, host::without_trailing_blanks(name));
    return row ? *row : 0;
}

void FieldTable::add(const Field& field)
{
    if (holds_fields())
        append(field);
    else
        start_with(field);
}

void FieldTable::start_with(Field first)
{
    rows_.clear();
    first_rows_ = host::NameMap<size_t>();
    append(std::move(first));
}

void FieldTable::append(Field field)
{
    first_rows_.emplace(host::without_trailing_blanks(field.name), rows() + 1);
    rows_.push_back(std::move(field));
}

} // namespace classes
