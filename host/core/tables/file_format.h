// The layout of a table file (.dbf) and of its memo file (.dbt).
//
// A table file is a TableHeader, a FieldHeader for each field, `end_of_fields`, the rows and `end_of_file`. A row is
// its deletion mark followed by its fields as text of fixed widths. A memo field holds the number of the memo file's
// block at which its text begins.
#pragma once

#include <bit>
#include <cstdint>

namespace host::file_format {

static_assert(std::endian::native == std::endian::little, "The files hold their numbers low byte first");

constexpr char end_of_fields = '\r';
constexpr char end_of_file = '\x1A';
constexpr char deleted_mark = '*';

constexpr uint8_t plain_table = 0x03;
/// Its memos end at `end_of_file`.
constexpr uint8_t table_with_memos = 0x83;
/// Its memos begin with a MemoHeader.
constexpr uint8_t table_with_counted_memos = 0x8B;

struct TableHeader {
    uint8_t version;
    uint8_t years_since_1900;
    uint8_t month;
    uint8_t day;
    uint32_t row_count;
    uint16_t header_size;
    uint16_t row_size;
    uint8_t unused[20];
};
static_assert(sizeof(TableHeader) == 32);

struct FieldHeader {
    char name[11];
    char type;
    uint32_t unused_address;
    uint8_t width;
    /// In a character field, the width's high byte.
    uint8_t decimals;
    uint8_t unused[14];
};
static_assert(sizeof(FieldHeader) == 32);

constexpr uint16_t usual_block_size = 512;

struct MemoFileHeader {
    uint32_t next_free_block;
    uint8_t unused[16];
    /// Only with counted memos; 0 stands for the usual size.
    uint16_t block_size;
    uint16_t unused_end;
};
static_assert(sizeof(MemoFileHeader) == 24);

constexpr uint32_t memo_signature = 0x0008FFFF;

struct MemoHeader {
    uint32_t signature;
    /// This header included.
    uint32_t size;
};

} // namespace host::file_format
