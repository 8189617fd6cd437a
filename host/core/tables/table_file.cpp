#include "host/core/tables/table_file.h"

#include "host/core/text.h"
#include "host/core/value_text.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace host {

using namespace file_format;

namespace {

template<class Record>
std::optional<Record> read_record(std::string_view bytes, size_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

template<class Record>
void write_at_start(std::string& bytes, const Record& record)
{
    std::memcpy(bytes.data(), &record, sizeof record);
}

bool is_known_version(uint8_t version)
{
    return version == plain_table || version == table_with_memos || version == table_with_counted_memos;
}

/// From text such as 20081231.
Date date_of(std::string_view text)
{
    const int digits = whole(number_of(text));
    return {digits / 10000, digits / 100 % 100, digits % 100};
}

} // namespace

std::variant<ErrorCode, TableFile> TableFile::parse(std::string bytes)
{
    const auto header = read_record<TableHeader>(bytes, 0);
    if (!header || !is_known_version(header->version))
        return ErrorCode::not_a_table;

    TableFile table;
    table.header_ = *header;
    table.bytes_ = std::move(bytes);
    if (!table.read_fields() || !table.read_rows())
        return ErrorCode::damaged_table;
    return table;
}

bool TableFile::read_fields()
{
    const auto headers = std::string_view(bytes_).substr(0, header_.header_size);
    size_t row_size = sizeof deleted_mark;
    for (size_t offset = sizeof(TableHeader); offset < headers.size(); offset += sizeof(FieldHeader)) {
        if (headers[offset] == end_of_fields)
            return !fields_.empty() && row_size == header_.row_size;
        const auto field = read_record<FieldHeader>(headers, offset);
        if (!field)
            return false;
        const size_t width = field->width + (field->type == 'C' ? field->decimals * size_t{256} : 0);
        fields_.push_back({{field->name, strnlen(field->name, sizeof field->name)}, field->type, row_size, width});
        row_size += width;
    }
    return false;
}

bool TableFile::read_rows()
{
    // Bytes past the rows that the header counts, but for one end-of-file mark, would be lost on the next write.
    const size_t end = header_.header_size + size_t{header_.row_count} * header_.row_size;
    const bool ends_with_rows = bytes_.size() == end || (bytes_.size() == end + 1 && bytes_.back() == end_of_file);
    if (!ends_with_rows)
        return false;
    bytes_.resize(end);
    for (size_t offset = header_.header_size; offset < end; offset += header_.row_size) {
        if (bytes_[offset] != deleted_mark)
            row_offsets_.push_back(offset);
    }
    return true;
}

bool TableFile::has_memos() const
{
    return std::ranges::find(fields_, 'M', &Field::type) != fields_.end();
}

bool TableFile::attach_memos(std::string memo_file)
{
    memo_file_ = std::move(memo_file);
    for (size_t field = 0; field < field_count(); ++field) {
        for (size_t row = 0; field_type(field) == 'M' && row < row_count(); ++row) {
            if (!memo(row, field))
                return false;
        }
    }
    return true;
}

std::optional<size_t> TableFile::find_field(std::string_view name) const
{
    const auto found = std::ranges::find_if(fields_, [=](const Field& field) { return same_name(field.name, name); });
    if (found == fields_.end())
        return std::nullopt;
    return found - fields_.begin();
}

Value TableFile::value(size_t row, size_t field) const
{
    const auto text = cell(row, field);
    switch (field_type(field)) {
    case 'C': return text;
    case 'M': return memo(row, field).value_or("");
    case 'N':
    case 'F': return number_of(text);
    case 'L': return text.find_first_of("TtYy") != std::string_view::npos;
    case 'D': return date_of(text);
    default: return null;
    }
}

std::string_view TableFile::cell(size_t row, size_t field) const
{
    return std::string_view(bytes_).substr(row_offsets_[row] + fields_[field].offset, fields_[field].width);
}

std::optional<std::string_view> TableFile::memo(size_t row, size_t field) const
{
    const int block = whole(number_of(cell(row, field)));
    if (block == 0)
        return "";
    const auto file_header = read_record<MemoFileHeader>(memo_file_, 0);
    if (block < 0 || !file_header)
        return std::nullopt;

    const bool counted = header_.version == table_with_counted_memos;
    const size_t block_size = counted && file_header->block_size ? file_header->block_size : usual_block_size;
    if (block * block_size >= memo_file_.size())
        return std::nullopt;
    const auto rest = std::string_view(memo_file_).substr(block * block_size);
    if (!counted)
        return rest.substr(0, rest.find(end_of_file));

    const auto header = read_record<MemoHeader>(rest, 0);
    if (!header || header->signature != memo_signature || header->size < sizeof *header || header->size > rest.size())
        return std::nullopt;
    return rest.substr(sizeof *header, header->size - sizeof *header);
}

void TableFile::set_text(size_t row, size_t field, std::string_view text)
{
    const size_t width = fields_[field].width;
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    bytes_.replace(row_offsets_[row] + fields_[field].offset, width, padded);
}

size_t TableFile::append_row()
{
    row_offsets_.push_back(bytes_.size());
    bytes_.append(header_.row_size, ' ');
    ++header_.row_count;
    return row_count() - 1;
}

void TableFile::remove_all_rows()
{
    row_offsets_.clear();
    bytes_.resize(header_.header_size);
    header_.row_count = 0;
}

std::string TableFile::bytes() const
{
    using namespace std::chrono;
    const year_month_day today(floor<days>(system_clock::now()));
    auto header = header_;
    header.years_since_1900 = static_cast<uint8_t>(static_cast<int>(today.year()) - 1900);
    header.month = static_cast<uint8_t>(static_cast<unsigned>(today.month()));
    header.day = static_cast<uint8_t>(static_cast<unsigned>(today.day()));

    std::string file = bytes_ + end_of_file;
    write_at_start(file, header);
    return file;
}

std::string TableFile::empty_memo_file()
{
    std::string file(usual_block_size, '\0');
    write_at_start(file, MemoFileHeader{.next_free_block = 1, .block_size = usual_block_size});
    return file;
}

} // namespace host
