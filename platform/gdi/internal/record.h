// Structures of fixed layout, to and from bytes.
#pragma once

#include "platform/system/address_space.h"

#include <bit>
#include <cstring>

namespace gdi {

static_assert(std::endian::native == std::endian::little, "Records are copied as they lie in memory");

template<class Record>
std::string_view bytes_of(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Nothing unless the whole record lies inside one block.
template<class Record>
std::optional<Record> read_record(platform::Address address)
{
    const auto bytes = platform::read_memory(address, sizeof(Record));
    if (!bytes)
        return std::nullopt;
    Record record;
    std::memcpy(&record, bytes->data(), sizeof record);
    return record;
}

} // namespace gdi
