// Hex byte text, the form in which raw bytes cross to the host: two digits a byte, the high digit first, the bytes in
// memory order. It is written in upper case and read in either.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace nxl {

std::string HEX_FromBytes(std::span<const std::byte> bytes);

/// The bytes of a number, or of a structure without padding.
template<typename T>
std::string hex_of(const T& object)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return HEX_FromBytes(std::as_bytes(std::span(&object, 1)));
}

/// Decodes pairs until the text or the area ends, and answers how many bytes that made. A refusal writes nothing:
/// -1 for an empty area, an odd length or fewer digits than the area has bytes; -2 or -3 when the first or the second
/// character of a pair is no hex digit.
int HEX_ToBytes(std::string_view text, std::span<std::byte> area);

/// -1 for a character that is no hex digit.
int HEX_DigitValue(char digit);

/// Up to eight digits, the highest first.
std::optional<uint32_t> HEX_ToNumber(std::string_view digits);

/// The pairs in reverse order. Refuses an empty text and an odd length.
std::optional<std::string> HEX_PairReverse(std::string_view text);

} // namespace nxl
