#pragma once

#include "host/core/tables/table_file.h"

namespace host {

/// An open table: what its file held when it was opened or last written. It keeps no hold on the file in between, so
/// any number of programs may have one table open. Every failure is a host error.
///
/// Rows and fields count from 0, and deleted rows are passed over.
class Table {
public:
    /// Where a text is kept under a key.
    struct Columns {
        std::string_view key;
        std::string_view data;
    };

    static std::optional<Table> open(std::string_view path);

    size_t row_count() const { return file_.row_count(); }
    size_t field_count() const { return file_.field_count(); }
    /// The row and the field must exist. A character field's text comes with its padding.
    Value value(size_t row, size_t field) const { return file_.value(row, field); }

    /// The data of the first row with that key; nothing when there is none. Blanks around keys do not count, case does.
    /// Unless settings.exact is on, it is enough that a row's key begins with the given one.
    std::optional<std::string> look_up(Columns columns, std::string_view key) const;

    /// Puts the data into the row that look_up() finds in the file as it is now, or else into a new row. The file is
    /// changed wholly or not at all.
    bool store(Columns columns, std::string_view key, std::string_view data);

    /// Writes a table with the same fields and no rows.
    bool copy_structure(std::string_view path) const;

private:
    Table(std::string_view path, TableFile file) : path_(path), file_(std::move(file)) {}

    std::string path_;
    TableFile file_;
};

} // namespace host
