/*
 * Steps decimal numbers as strings of digits, so that their precision does not depend on a
 * floating-point type. step_number() lays the number under the positions of the rule by way of
 * laid_into() and rounded_digits(), then lets step_digits() do the sum. Rounding uses the same
 * sum, with an empty pattern that adds just the carry.
 */
#include "incdec/number_step.h"

#include "host/core/text.h"

#include <algorithm>

namespace quorframe {

namespace {

constexpr std::string_view default_rule = "XXXXXXXXXXXXXXXX";

int digit_at(std::string_view text, size_t index)
{
    return index < text.size() && text[index] >= '0' && text[index] <= '9' ? text[index] - '0' : 0;
}

std::string_view leading_digits(std::string_view text)
{
    return text.substr(0, text.find_first_not_of("0123456789"));
}

size_t digit_positions(std::string_view rule)
{
    return rule.size() - static_cast<size_t>(std::ranges::count(rule, '.'));
}

/// The number's digits, rounded, without its sign, its point and its leading zeros. They never pass through a double,
/// which does not hold every number of 16 digits.
std::string rounded_digits(std::string_view text, size_t decimals)
{
    text = host::trimmed(text);
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    const std::string_view whole = leading_digits(text);
    text.remove_prefix(whole.size());
    std::string fraction(text.starts_with('.') ? leading_digits(text.substr(1)) : "");
    const bool rounds_up = digit_at(fraction, decimals) >= 5;
    fraction.resize(decimals, '0');

    // The 0 in front gives a carry somewhere to go: "9.996" with 2 decimals is "0999" here and
    // "1000" once rounded. A zero ends up as an empty string, which laid_into() fills up again.
    std::string digits = '0' + std::string(whole) + fraction;
    if (rounds_up)
        digits = step_digits(digits, {}, digits, Direction::up);
    return digits.erase(0, digits.find_first_not_of('0'));
}

/// A digit under every position of the rule; nothing when there are too many.
std::optional<std::string> laid_into(std::string_view rule, std::string_view text)
{
    const size_t point = std::min(rule.find('.'), rule.size());
    std::string digits = rounded_digits(text, digit_positions(rule.substr(point)));
    if (digits.size() > digit_positions(rule))
        return std::nullopt;
    digits.insert(0, digit_positions(rule) - digits.size(), '0');

    std::string laid;
    auto digit = digits.begin();
    for (const char position : rule)
        laid += position == '.' ? '.' : *digit++;
    return laid;
}

} // namespace

std::optional<std::string> step_number(std::string_view text, std::string_view rule, Direction direction)
{
    if (host::is_blank(rule))
        rule = default_rule;
    const auto laid = laid_into(rule, text);
    if (!laid)
        return std::nullopt;
    if (!host::contains(text, "-"))
        return step_digits(*laid, rule, rule, direction);
    // Below zero the digits move the other way: -5 stepped up under "XX" goes from "05" to "-04".
    return '-' + step_digits(*laid, rule, rule, direction == Direction::up ? Direction::down : Direction::up);
}

std::string step_digits(std::string_view digits, std::string_view pattern, std::string_view picture,
                        Direction direction)
{
    std::string result(picture);
    // This first carry is the notch that moves the last position even where the pattern has no
    // digit.
    bool carry = true;
    for (size_t index = picture.size(); index-- > 0;) {
        if (picture[index] == '.')
            continue;
        // A carry is not added to a position's own digit; the larger counts. Under "XX.5", "19.8"
        // goes up to "20.3".
        const int amount = std::max(digit_at(pattern, index), carry ? 1 : 0);
        const int sum = digit_at(digits, index) + sign_of(direction) * amount;
        carry = sum < 0 || sum > 9;
        // Adding 10 keeps the remainder positive: 0 stepped down gives 9 and a carry. The carry
        // out of the first position is dropped, so "99" becomes "00".
        result[index] = static_cast<char>('0' + (sum + 10) % 10);
    }
    return result;
}

} // namespace quorframe
