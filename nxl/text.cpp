/*
 * Converts numbers written as text between bases and offers small counts on texts.
 * TEXT_ConvertBase turns characters into digit values, has in_other_base do the arithmetic and
 * maps the result back through digit_set.
 */
#include "nxl/text.h"

#include "nxl/long_number.h"

#include <algorithm>
#include <vector>

namespace nxl {

namespace {

bool is_base(int base)
{
    return base >= 1 && base <= std::ssize(digit_set);
}

} // namespace

int digit_value(char digit, int base)
{
    int value = -1;
    if (digit >= '0' && digit <= '9')
        value = digit - '0';
    else if (digit >= 'A' && digit <= 'Z')
        value = digit - 'A' + 10;
    else if (digit >= 'a' && digit <= 'z')
        value = digit - 'a' + 10;
    // The -1 of an unknown character passes through as it is. In base 16, f gives 15, while g
    // would be 16 and is refused.
    return value < base ? value : -1;
}

std::optional<std::string> TEXT_ConvertBase(int source_base, int target_base, std::string_view digits)
{
    // in_other_base would not end for the target base 1.
    if (!is_base(source_base) || !is_base(target_base) || target_base == 1 || digits.empty())
        return std::nullopt;

    std::vector<uint8_t> values;
    for (const char digit : digits) {
        const int value = digit_value(digit, source_base);
        if (value < 0)
            return std::nullopt;
        values.push_back(static_cast<uint8_t>(value));
    }
    std::string text;
    for (const uint8_t value : in_other_base(values, source_base, target_base))
        text += digit_set[value];
    return text;
}

size_t TEXT_DigitEstimate(int source_base, int target_base, std::string_view digits)
{
    // The range check also rules out a division by zero. From base 16 to 2 the factor is 8.
    return is_base(source_base) && is_base(target_base) ? digits.size() * (source_base / target_base) : 0;
}

int TEXT_ByteCount(char byte, std::string_view text)
{
    return text.empty() ? -1 : static_cast<int>(std::ranges::count(text, byte));
}

} // namespace nxl
