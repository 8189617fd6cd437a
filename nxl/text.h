// Small text routines that several families share. Texts are bytes here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nxl {

/// The digits of every base up to 36.
constexpr std::string_view digit_set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Takes either letter case. -1 for a character that is no digit of the base.
int digit_value(char digit, int base);

/// A number of any size in another base, without leading zeros: zero is an empty text. Refuses an empty text, a
/// character that is no digit of the source base, a base outside 1 to 36 and the target base 1.
std::optional<std::string> TEXT_ConvertBase(int source_base, int target_base, std::string_view digits);

/// The length times the whole quotient of the bases, hence 0 for a larger target base; 0 too for a base out of range.
size_t TEXT_DigitEstimate(int source_base, int target_base, std::string_view digits);

/// -1, not 0, for an empty text.
int TEXT_ByteCount(char byte, std::string_view text);

constexpr bool NUM_IsEven(int32_t number)
{
    return number % 2 == 0;
}

} // namespace nxl
