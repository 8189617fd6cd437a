#include "host/core/value_text.h"

#include "host/core/text.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace host {

namespace {

constexpr int most_decimals = 15;
constexpr std::string_view not_a_number = "**********";

std::string decimal_text(double number)
{
    if (!std::isfinite(number))
        return std::string(not_a_number);

    // The shortest exact form comes first, because 123.1 printed to 15 decimals is 123.099999999999994.
    std::array<char, 400> digits;
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr);
    const size_t point = text.find('.');
    if (point != std::string::npos && text.size() - point - 1 > most_decimals) {
        text = fmt::format("{:.{}f}", number, most_decimals);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace

double number_of(std::string_view text)
{
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    text = text.substr(0, text.find_first_not_of("0123456789."));

    double number = 0;
    const auto result = std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed);
    const bool has_whole_part = text.find_first_not_of('0') < text.find('.');
    if (result.ec == std::errc::result_out_of_range && has_whole_part)
        number = std::numeric_limits<double>::max();
    return negative && number != 0 ? -number : number;
}

std::string whole_text(double number)
{
    return decimal_text(std::round(number));
}

std::string number_text(double number)
{
    return fmt::format("{:>10}", whole_text(number));
}

std::string value_text(const Value& value)
{
    if (value.is_logical())
        return value.logical() ? "T" : "F";
    if (value.is_number())
        return decimal_text(value.number());
    if (value.is_date())
        return value.date().text();
    return value.text();
}

Value value_of_text(std::string_view text, std::string_view type_letter)
{
    if (same_text(type_letter, "L"))
        return same_text(text, "T");
    if (same_text(type_letter, "D"))
        return Date::parse(text);
    if (same_text(type_letter, "N") || same_text(type_letter, "F"))
        return number_of(text);
    return text;
}

Value text_or_default(const Value& value, const Value& fallback)
{
    if (!value.is_text() && !value.is_number())
        return value;
    return value_text(value.is_empty() ? fallback : value);
}

double number_or_default(const Value& value, const Value& fallback)
{
    return number_of(value_text(value.is_empty() ? fallback : value));
}

} // namespace host
