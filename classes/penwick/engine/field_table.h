#pragma once

#include "host/core/text.h"
#include "host/core/value.h"

namespace classes {

/// Something to draw on a page. Its measures are in the units of the source page.
struct Field {
    static constexpr double not_given = -1;

    std::string name;
    std::string type;
    std::string value;
    double height = not_given;
    double width = not_given;
    double top = not_given;
    double left = not_given;
    /// Options separated by commas.
    std::string extra;
    /// Options separated by semicolons.
    std::string extra1;
    std::string extra2;

    /// Has a name, a type and all four measures.
    bool is_complete() const;
};

/// The fields of a page in the order of their drawing, counted from 1. Without fields it has one blank row.
class FieldTable {
public:
    FieldTable() { clear(); }

    // As callers see the table: a row a field, with a column for each member of Field, in their order.
    explicit FieldTable(const host::Array& array);
    host::Array as_array() const;

    size_t rows() const { return rows_.size(); }
    bool holds_fields() const { return rows() > 1 || !host::is_blank(rows_.front().name); }
    const Field& operator[](size_t row) const { return rows_.at(row - 1); }

    /// The first row of that name, case and trailing blanks ignored; 0 when there is none.
    size_t seek(std::string_view name) const;

    /// Names need not be unique.
    void add(const Field& field);
    void set_value(size_t row, const std::string& value) { rows_.at(row - 1).value = value; }
    void cut_to_first_row() { start_with(rows_.front()); }
    void clear() { start_with({}); }

private:
    void start_with(Field first);
    void append(Field field);

    std::vector<Field> rows_;
    host::NameMap<size_t> first_rows_;
};

} // namespace classes
