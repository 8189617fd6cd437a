// The root's conversions between numbers and digits, and its number scanner.
#include "classes/qvbaseclasses/qvbaseclass.h"

#include "host/core/colour.h"
#include "host/core/errors.h"
#include "host/core/extensions.h"
#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"

#include <algorithm>
#include <cmath>

namespace classes {

using host::Value;

namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";
constexpr int widest_padding = 1 << 24;

std::string digits_of(double number, std::string_view digit_set)
{
    const auto base = static_cast<double>(digit_set.size());
    std::string digits;
    do {
        digits += digit_set[static_cast<size_t>(std::fmod(number, base))];
        number = std::floor(number / base);
    } while (number > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

/// Nothing for a character that is not in the set.
std::optional<double> number_of(std::string_view digits, std::string_view digit_set)
{
    double number = 0;
    for (const char digit : digits) {
        const size_t worth = digit_set.find(digit);
        if (worth == std::string_view::npos)
            return std::nullopt;
        number = number * static_cast<double>(digit_set.size()) + static_cast<double>(worth);
    }
    return number;
}

/// Walks along a text, taking the characters that it is told to expect.
struct Scanner {
    std::string_view text;
    size_t taken = 0;

    bool take_one(std::string_view expected)
    {
        if (taken == text.size() || expected.find(text[taken]) == std::string_view::npos)
            return false;
        ++taken;
        return true;
    }

    size_t take_all(std::string_view expected)
    {
        const size_t start = taken;
        taken = std::min(text.find_first_not_of(expected, start), text.size());
        return taken - start;
    }
};

} // namespace

Value qvbaseclass::convertbase(const Value& number_or_digits, std::string_view digit_set)
{
    lasterrorcode = QVBASE_ERROR_NO_ERROR;
    if (host::is_blank(digit_set))
        return fail(QVBASE_ERROR_PARAMETER_ERROR, "");

    if (number_or_digits.is_text()) {
        const auto number = number_of(number_or_digits.is_empty() ? "0" : number_or_digits.text(), digit_set);
        return number ? *number : fail(QVBASE_ERROR_CONVERT_RANGE_ERROR, 0);
    }

    const double number = number_or_digits.number();
    const bool has_digits = std::isfinite(number) && number >= 0 && (digit_set.size() > 1 || number == 0);
    if (!number_or_digits.is_number() || !has_digits)
        return fail(QVBASE_ERROR_PARAMETER_ERROR, "");
    return digits_of(number, digit_set);
}

Value qvbaseclass::num2hex(const Value& digits)
{
    return convertbase(host::upper(host::value_text(digits)), hex_digits);
}

Value qvbaseclass::hex2num(const Value& number_or_digits, const std::optional<Value>& pad_width)
{
    Value converted = convertbase(number_or_digits, hex_digits);
    if (!pad_width)
        return converted;
    if (lasterrorcode != QVBASE_ERROR_NO_ERROR || !pad_width->is_number() || pad_width->integer() > widest_padding)
        return fail(QVBASE_ERROR_NOT_HEX, "00");

    const std::string digits = host::value_text(converted);
    const auto padded_size = std::max(digits.size(), static_cast<size_t>(std::max(pad_width->integer(), 0)));
    return std::string(padded_size - digits.size(), '0') + digits;
}

bool qvbaseclass::ishex(std::string_view text)
{
    lasterrorcode = QVBASE_ERROR_NO_ERROR;
    if (host::is_blank(text))
        return true;
    const bool has_prefix = text.size() > 2 && host::same_name(text.substr(0, 2), "0X");
    return verifyhex(has_prefix ? text.substr(2) : text);
}

bool qvbaseclass::verifyhex(std::string_view text)
{
    const host::Running running(*this);
    lasterrorcode = QVBASE_ERROR_NO_ERROR;
    if (host::is_blank(text))
        return fail(QVBASE_ERROR_PARAMETER_ERROR, false);
    return std::all_of(text.begin(), text.end(), [](char character) {
        return !host::call_function("APP_IsHex", {std::string(1, character)}).is_empty();
    });
}

int qvbaseclass::verifynumeric(std::string_view text)
{
    constexpr std::string_view digits = "0123456789";
    constexpr std::string_view signs = "+-";
    constexpr std::string_view exponent_marks = "EeDd";

    Scanner scanner{text};
    size_t blanks = scanner.take_all(" ");
    scanner.take_one(signs);
    bool is_complete = scanner.take_all(digits) > 0;
    if (scanner.take_one("."))
        is_complete |= scanner.take_all(digits) > 0;
    if (scanner.taken > blanks && scanner.take_one(exponent_marks)) {
        scanner.take_one(signs);
        is_complete &= scanner.take_all(digits) > 0;
    }

    // A blank may stop the number, and so may any character that has a place elsewhere in one.
    const size_t length = scanner.taken;
    const bool stops_at_blank = scanner.take_one(" ");
    const bool stops_well = stops_at_blank || length == text.size() || scanner.take_one("+-.EeDd");
    blanks += stops_at_blank ? 1 : 0;

    const int stop = static_cast<int>(length) + 1;
    return is_complete && stops_well && blanks < length ? stop : -stop;
}

qvbaseclass::Score qvbaseclass::isnumeric(std::string_view text)
{
    const int stop = verifynumeric(text);
    const bool read_all = static_cast<size_t>(std::abs(stop)) == text.size() + 1;
    if (stop > 0)
        return read_all ? Score::number : Score::incomplete;
    return read_all ? Score::incomplete : Score::not_a_number;
}

uint32_t qvbaseclass::rgb_transpose(uint32_t colour)
{
    const auto channels = static_cast<int>(colour);
    return static_cast<uint32_t>(host::rgb(host::blue_of(channels), host::green_of(channels), host::red_of(channels)));
}

} // namespace classes
