// GUIDs and their printed form, {01234567-89AB-CDEF-0123-456789ABCDEF}.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes in memory order: the first three groups of the printed form are little-endian numbers.
using Guid = std::array<std::uint8_t, 16>;

/// 38 characters, in upper case.
std::string guid_text(const Guid& guid);

/// Takes exactly the printed form, in either case.
std::optional<Guid> parse_guid(std::string_view text);

} // namespace platform
