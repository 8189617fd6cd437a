#include "classes/win32_datetime/struct.h"

#include "host/core/extensions.h"
#include "nxl/constants/date_time.h"

#include <cmath>

namespace classes {

using host::Value;

namespace {

bool is_hex(std::string_view text)
{
    return text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

std::string reversed_bytes(std::string_view digits)
{
    return host::call_function("STRUCT_revendian", {digits}).text();
}

Value number_in(std::string_view digits)
{
    return host::call_function("STRUCT_readint", {digits, 1, digits.size()});
}

/// The digits that a field is to get; nothing when the content does not suit the format.
std::optional<std::string> encode(const TimeField& field, const Value& content, std::string_view format)
{
    if (format == "N" && content.is_number())
        return host::call_function("STRUCT_writeint", {content, field.size}).text();
    if ((format != "C" && format != "H") || !content.is_text())
        return std::nullopt;

    const std::string_view text = host::trimmed(content.text());
    // For a text that is not whole bytes the reversal answers a marker, which is not hex.
    std::string digits = format == "H" ? reversed_bytes(text) : std::string(text);
    if (!is_hex(digits))
        return std::nullopt;
    digits.resize(2 * field.size, '0');
    return digits;
}

} // namespace

const host::ClassInfo& struct_::info()
{
    static const auto info = host::describe<struct_, win32datetimebase>("struct");
    return info;
}

Value struct_::read(const TimeField& field, std::string_view format)
{
    const host::Running running(*this);
    if (format == "C")
        return field_digits(field);
    if (format == "H")
        return reversed_bytes(field_digits(field));
    return field_number(field);
}

void struct_::write(const TimeField& field, const Value& content, const std::optional<std::string>& format)
{
    const host::Running running(*this);
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    const auto digits = encode(field, content, host::upper(format.value_or(content.is_text() ? "C" : "N")));
    if (!digits)
        return fail(DATETIME_ERROR_FILETIME_PARAMETER_ERROR);
    // A number is tested as it was given, since its digits hold only its low bytes.
    const double number = std::trunc((content.is_number() ? content : number_in(*digits)).number());
    const bool is_in_range = number >= field.least && number <= field.most;
    if (!is_in_range)
        return fail(FDAT_ERROR_WIN32DATETIME_ERROR);

    const size_t end = field.offset + field.size;
    if (end == size_ || digits_.size() < 2 * end)
        digits_.resize(2 * end, '0');
    digits_.replace(2 * field.offset, digits->size(), *digits);
}

void struct_::set_digits(std::string_view digits, int refusal_code)
{
    lasterrorcode = DATETIME_ERROR_NO_ERROR;
    if (host::is_blank(digits))
        return fail(refusal_code);
    digits_ = digits;
}

std::string struct_::field_digits(const TimeField& field) const
{
    return digits_.substr(std::min(2 * field.offset, digits_.size()), 2 * field.size);
}

Value struct_::field_number(const TimeField& field) const
{
    return number_in(field_digits(field));
}

} // namespace classes
