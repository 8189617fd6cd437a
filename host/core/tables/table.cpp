#include "host/core/tables/table.h"

#include "host/core/files.h"
#include "host/core/settings.h"
#include "host/core/text.h"
#include "platform/system/file_lock.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "platform/system/paths.h"

namespace host {

namespace {

using platform::FileLock;

/// Carries a failure out of reach of the file's lock before it is reported: an error handler may wait for the user.
struct Failure {
    ErrorCode code;
    /// Empty for the table itself.
    std::string_view field;
};

template<class Work>
bool reporting_failure(std::string_view path, Work work, std::source_location where = std::source_location::current())
{
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        raise_error(failure.code, failure.field.empty() ? platform::native_path(path) : failure.field, where);
        return false;
    }
}

std::string memo_path(std::string_view table_path)
{
    table_path.remove_suffix(platform::split_path(table_path).extension.size());
    return std::string(table_path) + ".dbt";
}

FileLock lock(std::string_view path, FileLock::Mode mode)
{
    if (!file_exists(path))
        throw Failure{ErrorCode::file_not_found};
    FileLock lock(path, mode);
    if (lock.state() != FileLock::State::held)
        throw Failure{lock.state() == FileLock::State::in_use ? ErrorCode::file_in_use : ErrorCode::access_denied};
    return lock;
}

TableFile read(std::string_view path)
{
    auto bytes = read_bytes(path);
    if (!bytes)
        throw Failure{ErrorCode::input_output};
    auto parsed = TableFile::parse(std::move(*bytes));
    if (const auto* code = std::get_if<ErrorCode>(&parsed))
        throw Failure{*code};

    auto& file = std::get<TableFile>(parsed);
    if (file.has_memos()) {
        auto memos = read_bytes(memo_path(path));
        if (!memos || !file.attach_memos(std::move(*memos)))
            throw Failure{ErrorCode::bad_memo_file};
    }
    return std::move(file);
}

void write(std::string_view path, std::string_view bytes)
{
    if (platform::replace_file(path, bytes))
        return;
    switch (platform::last_error()) {
    case platform::SystemError::access_denied: throw Failure{ErrorCode::table_read_only};
    case platform::SystemError::disk_full: throw Failure{ErrorCode::disk_full};
    default: throw Failure{ErrorCode::input_output};
    }
}

size_t text_field(const TableFile& file, std::string_view name)
{
    const auto field = file.find_field(name);
    if (!field)
        throw Failure{ErrorCode::variable_not_found, name};
    if (file.field_type(*field) != 'C' && file.field_type(*field) != 'M')
        throw Failure{ErrorCode::bad_argument, name};
    return *field;
}

size_t writable_field(const TableFile& file, std::string_view name)
{
    const size_t field = text_field(file, name);
    if (file.field_type(field) != 'C')
        throw Failure{ErrorCode::table_read_only};
    return field;
}

std::optional<size_t> find_row(const TableFile& file, size_t key_field, std::string_view key)
{
    key = trimmed(key);
    for (size_t row = 0; row < file.row_count(); ++row) {
        const Value stored = file.value(row, key_field);
        if (settings.exact ? trimmed(stored.text()) == key : trimmed(stored.text()).starts_with(key))
            return row;
    }
    return std::nullopt;
}

} // namespace

std::optional<Table> Table::open(std::string_view path)
{
    std::optional<Table> table;
    reporting_failure(path, [&] {
        const auto reading = lock(path, FileLock::Mode::shared);
        table = Table(path, read(path));
    });
    return table;
}

std::optional<std::string> Table::look_up(Columns columns, std::string_view key) const
{
    std::optional<std::string> data;
    reporting_failure(path_, [&] {
        const size_t key_field = text_field(file_, columns.key);
        const size_t data_field = text_field(file_, columns.data);
        if (const auto row = find_row(file_, key_field, key))
            data = file_.value(*row, data_field).text();
    });
    return data;
}

bool Table::store(Columns columns, std::string_view key, std::string_view data)
{
    return reporting_failure(path_, [&] {
        const auto writing = lock(path_, FileLock::Mode::exclusive);
        auto file = read(path_);
        const size_t key_field = writable_field(file, columns.key);
        const size_t data_field = writable_field(file, columns.data);
        auto row = find_row(file, key_field, key);
        if (!row) {
            row = file.append_row();
            file.set_text(*row, key_field, key);
        }
        file.set_text(*row, data_field, data);
        write(path_, file.bytes());
        file_ = std::move(file);
    });
}

bool Table::copy_structure(std::string_view path) const
{
    return reporting_failure(path, [&] {
        auto copy = file_;
        copy.remove_all_rows();
        if (copy.has_memos())
            write(memo_path(path), TableFile::empty_memo_file());
        write(path, copy.bytes());
    });
}

} // namespace host
