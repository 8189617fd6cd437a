#include "tests/console/json.h"

#include "host/core/object.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace console {

namespace {

constexpr std::string_view escape_letters = "\"\\bfnrt/";
constexpr std::string_view escaped_bytes = "\"\\\b\f\n\r\t/";

std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (const size_t index = escaped_bytes.find(c); index != std::string_view::npos && c != '/')
            json += {'\\', escape_letters[index]};
        else if (c >= ' ' && c <= '~')
            json += c;
        else
            json += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
    }
    return json + '"';
}

std::string list(const host::Array& array, size_t first, size_t count)
{
    std::vector<std::string> items;
    for (size_t position = first; position < first + count; ++position)
        items.push_back(to_json(array[position]));
    return fmt::format("[{}]", fmt::join(items, ","));
}

std::string rows(const host::Array& array)
{
    std::vector<std::string> items;
    for (size_t row = 0; row < array.rows(); ++row)
        items.push_back(list(array, row * array.columns() + 1, array.columns()));
    return fmt::format("[{}]", fmt::join(items, ","));
}

} // namespace

std::string to_json(const host::Value& value)
{
    if (value.is_logical())
        return value.logical() ? "true" : "false";
    if (value.is_number() && std::isfinite(value.number()))
        return fmt::format("{}", value.number());
    if (value.is_text())
        return quoted(value.text());
    if (value.is_date())
        return R"({"date":)" + quoted(value.date().text()) + '}';
    if (value.is_object())
        return R"({"object":)" + quoted(value.object()->name) + '}';
    if (const host::Array* array = value.array())
        return array->columns() == 0 ? list(*array, 1, array->size()) : rows(*array);
    return "null";
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string bytes;
    for (size_t escape = text.find('\\'); escape != std::string_view::npos; escape = text.find('\\')) {
        bytes += text.substr(0, escape);
        text.remove_prefix(escape + 1);
        if (text.starts_with('u') && text.size() >= 5) {
            unsigned char byte = 0;
            const auto result = std::from_chars(text.begin() + 1, text.begin() + 5, byte, 16);
            if (result.ec != std::errc() || result.ptr != text.begin() + 5)
                return std::nullopt;
            bytes += static_cast<char>(byte);
            text.remove_prefix(5);
        } else if (!text.empty() && host::contains(escape_letters, text.substr(0, 1))) {
            bytes += escaped_bytes[escape_letters.find(text[0])];
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    return bytes += text;
}

} // namespace console
