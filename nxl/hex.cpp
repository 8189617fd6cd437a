#include "nxl/hex.h"

#include "nxl/text.h"

#include <algorithm>

namespace nxl {

std::string HEX_FromBytes(std::span<const std::byte> bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::byte byte : bytes) {
        text += digit_set[std::to_integer<size_t>(byte) / 16];
        text += digit_set[std::to_integer<size_t>(byte) % 16];
    }
    return text;
}

int HEX_ToBytes(std::string_view text, std::span<std::byte> area)
{
    if (area.empty() || area.size() > text.size() || text.size() % 2 != 0)
        return -1;
    const auto digits = text.substr(0, 2 * area.size());
    const auto bad = std::ranges::find(digits, -1, HEX_DigitValue);
    if (bad != digits.end())
        return (bad - digits.begin()) % 2 == 0 ? -2 : -3;

    const size_t count = digits.size() / 2;
    for (size_t i = 0; i < count; ++i)
        area[i] = static_cast<std::byte>(HEX_DigitValue(digits[2 * i]) * 16 + HEX_DigitValue(digits[2 * i + 1]));
    return static_cast<int>(count);
}

int HEX_DigitValue(char digit)
{
    return digit_value(digit, 16);
}

std::optional<uint32_t> HEX_ToNumber(std::string_view digits)
{
    if (digits.size() > 8)
        return std::nullopt;
    uint32_t number = 0;
    for (const char digit : digits) {
        const int value = HEX_DigitValue(digit);
        if (value < 0)
            return std::nullopt;
        number = number * 16 + static_cast<uint32_t>(value);
    }
    return number;
}

std::optional<std::string> HEX_PairReverse(std::string_view text)
{
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::string reversed;
    reversed.reserve(text.size());
    for (size_t end = text.size(); end > 0; end -= 2)
        reversed += text.substr(end - 2, 2);
    return reversed;
}

} // namespace nxl
