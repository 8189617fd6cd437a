// Memory that the application reaches by number. Addresses are positive 32-bit numbers of a space of our own, and every
// access must lie within one live block, so that a wrong address is an answer and never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using Address = std::int32_t;

/// A zero-filled block. A freed address is not given out again until the whole space has been gone through.
std::optional<Address> allocate_block(std::size_t size);

/// False for anything but the start of a live block that allocate_block made.
bool free_block(Address address);

/// A copy of the bytes that can be read, but neither written nor freed. Each call makes a new one: keep the address.
std::optional<Address> expose_constant(std::string_view bytes);

/// Valid until the block is freed.
std::optional<std::string_view> read_memory(Address address, std::size_t size);

/// Writes all of the bytes or none.
bool write_memory(Address address, std::string_view bytes);

} // namespace platform
