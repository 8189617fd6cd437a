#include "host/core/text.h"

#include <algorithm>

namespace host {

namespace {

char upper_letter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower_letter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return without_trailing_blanks(text);
}

std::string_view without_trailing_blanks(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper_letter);
    return result;
}

std::string lower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower_letter);
    return result;
}

bool is_blank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool same_text(std::string_view a, std::string_view b)
{
    return without_trailing_blanks(a) == without_trailing_blanks(b);
}

bool same_name(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return x == y || lower_letter(x) == lower_letter(y); });
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string with_crlf(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    char previous = 0;
    for (const char c : text) {
        if (c != '\r' && c != '\n')
            result += c;
        else if (c == '\r' || previous != '\r')
            result += "\r\n";
        previous = c;
    }
    return result;
}

size_t NameHash::operator()(std::string_view name) const
{
    constexpr unsigned case_bit = 0x20;
    size_t hash = 0;
    for (const unsigned char c : name)
        hash = hash * 31 + (c | case_bit);
    return hash;
}

} // namespace host
