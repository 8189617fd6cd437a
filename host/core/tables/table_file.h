#pragma once

#include "host/core/errors.h"
#include "host/core/tables/file_format.h"
#include "host/core/value.h"

#include <optional>

namespace host {

/// The bytes of a table file and of its memo file, seen as rows and fields. Both count from 0; deleted rows do not
/// count. What it does not understand, it keeps as it is.
class TableFile {
public:
    /// The error that tells why the bytes are no sound table, or the table. A table is damaged when its bytes end
    /// anywhere but just after the rows that its header counts, or one end-of-file mark after them.
    static std::variant<ErrorCode, TableFile> parse(std::string bytes);

    bool has_memos() const;
    /// False when a row refers to a memo that is not in it.
    bool attach_memos(std::string memo_file);

    size_t row_count() const { return row_offsets_.size(); }
    size_t field_count() const { return fields_.size(); }
    /// Case is ignored.
    std::optional<size_t> find_field(std::string_view name) const;
    /// C character, M memo, N or F number, L logical, D date.
    char field_type(size_t field) const { return fields_[field].type; }

    /// A character field's text comes with its padding. A field of any other type than those above is null.
    Value value(size_t row, size_t field) const;

    /// The text is cut or padded to the field's width.
    void set_text(size_t row, size_t field, std::string_view text);
    /// Answers the new, blank row.
    size_t append_row();
    void remove_all_rows();

    /// The table file, dated today.
    std::string bytes() const;
    /// The memo file of a table without rows.
    static std::string empty_memo_file();

private:
    struct Field {
        std::string name;
        char type;
        size_t offset;
        size_t width;
    };

    bool read_fields();
    bool read_rows();
    std::string_view cell(size_t row, size_t field) const;
    std::optional<std::string_view> memo(size_t row, size_t field) const;

    file_format::TableHeader header_{};
    /// Up to the end of the last row.
    std::string bytes_;
    std::string memo_file_;
    std::vector<Field> fields_;
    std::vector<size_t> row_offsets_;
};

} // namespace host
