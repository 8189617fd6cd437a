#include "platform/system/address_space.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace platform {
namespace {

/// Starts high, so that a count or a small code taken for an address finds nothing.
constexpr std::int64_t space_start = 0x1000'0000;
constexpr std::int64_t space_end = INT32_MAX;
constexpr std::int64_t alignment = 16;

struct Block {
    std::unique_ptr<char, void (*)(void*)> bytes;
    std::size_t size;
    bool constant;
};

std::map<std::int64_t, Block> blocks;
std::int64_t next_address = space_start;

/// A block with the gap behind it, which keeps an address just past its end out of the next block.
std::int64_t footprint(std::size_t size)
{
    return (static_cast<std::int64_t>(size) / alignment + 2) * alignment;
}

std::optional<Address> find_room(std::int64_t from, std::size_t size)
{
    for (auto next = blocks.lower_bound(from); next != blocks.end() && next->first < from + footprint(size); ++next)
        from = next->first + footprint(next->second.size);
    if (from + footprint(size) > space_end)
        return std::nullopt;
    return static_cast<Address>(from);
}

struct Place {
    char* bytes;
    bool constant;
};

std::optional<Place> locate(Address address, std::size_t size)
{
    const auto after = blocks.upper_bound(address);
    if (after == blocks.begin())
        return std::nullopt;
    const auto& [start, block] = *std::prev(after);
    const auto offset = static_cast<std::size_t>(address - start);
    if (offset >= block.size || size > block.size - offset)
        return std::nullopt;
    return Place{block.bytes.get() + offset, block.constant};
}

} // namespace

std::optional<Address> allocate_block(std::size_t size)
{
    if (size == 0 || size > space_end)
        return std::nullopt;
    auto address = find_room(next_address, size);
    if (!address)
        address = find_room(space_start, size);
    if (!address)
        return std::nullopt;

    // calloc leaves the pages of a large block untouched until they are used.
    Block block{{static_cast<char*>(std::calloc(size, 1)), std::free}, size, false};
    if (!block.bytes)
        return std::nullopt;
    blocks.emplace(*address, std::move(block));
    next_address = *address + footprint(size);
    return address;
}

bool free_block(Address address)
{
    const auto found = blocks.find(address);
    if (found == blocks.end() || found->second.constant)
        return false;
    blocks.erase(found);
    return true;
}

std::optional<Address> expose_constant(std::string_view bytes)
{
    const auto address = allocate_block(bytes.size());
    if (address) {
        write_memory(*address, bytes);
        blocks.at(*address).constant = true;
    }
    return address;
}

std::optional<std::string_view> read_memory(Address address, std::size_t size)
{
    const auto place = locate(address, size);
    if (!place)
        return std::nullopt;
    return std::string_view(place->bytes, size);
}

bool write_memory(Address address, std::string_view bytes)
{
    const auto place = locate(address, bytes.size());
    if (!place || place->constant)
        return false;
    std::ranges::copy(bytes, place->bytes);
    return true;
}

} // namespace platform
