/*
 * Keeps the lines of a response's head and answers questions about them, by field name or by a
 * WinINet query number. A number leads to part of the status line, to all lines joined, or through
 * a table to a field name. The first line is taken as the status line.
 */
#include "platform/inet/headers.h"

#include "platform/inet/url.h"

#include <algorithm>
#include <charconv>

namespace inet {
namespace {

enum Level : std::int32_t {
    HTTP_QUERY_VERSION = 18,
    HTTP_QUERY_STATUS_CODE = 19,
    HTTP_QUERY_STATUS_TEXT = 20,
    HTTP_QUERY_RAW_HEADERS = 21,
    HTTP_QUERY_RAW_HEADERS_CRLF = 22,
    HTTP_QUERY_REQUEST_METHOD = 45,
};

// Numbers in neither this table nor the enumeration, such as 28, get no answer.
struct FieldLevel {
    std::int32_t level;
    std::string_view name;
};

// clang-format off
constexpr FieldLevel field_levels[] = {
    {0, "MIME-Version"}, {1, "Content-Type"}, {2, "Content-Transfer-Encoding"}, {3, "Content-ID"},
    {4, "Content-Description"}, {5, "Content-Length"}, {6, "Content-Language"}, {7, "Allow"}, {8, "Public"},
    {9, "Date"}, {10, "Expires"}, {11, "Last-Modified"}, {12, "Message-ID"}, {13, "URI"}, {14, "Derived-From"},
    {15, "Cost"}, {16, "Link"}, {17, "Pragma"}, {23, "Connection"}, {24, "Accept"}, {25, "Accept-Charset"},
    {26, "Accept-Encoding"}, {27, "Accept-Language"}, {29, "Content-Encoding"}, {30, "Forwarded"}, {33, "Location"},
    {34, "Orig-URI"}, {36, "Retry-After"}, {37, "Server"}, {38, "Title"}, {40, "WWW-Authenticate"},
    {41, "Proxy-Authenticate"}, {42, "Accept-Ranges"}, {43, "Set-Cookie"}, {46, "Refresh"},
    {47, "Content-Disposition"}, {48, "Age"}, {49, "Cache-Control"}, {50, "Content-Base"}, {51, "Content-Location"},
    {52, "Content-MD5"}, {53, "Content-Range"}, {54, "ETag"}, {63, "Transfer-Encoding"}, {64, "Upgrade"},
    {65, "Vary"}, {66, "Via"}, {67, "Warning"}, {69, "Proxy-Connection"},
};
// clang-format on

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

Headers::Headers(std::vector<std::string> lines) : lines_(std::move(lines)) {}

int Headers::status() const
{
    const auto digits = status_line_from(1);
    int code = 0;
    // The code stays 0 if there are no lines or the second word is not a number.
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

std::optional<std::string> Headers::field(std::string_view name) const
{
    for (const std::string_view line : lines_) {
        // The first colon must stand right after the name, so "Content" does not match
        // "Content-Type: text/html". The first matching line wins, and later ones of the same name
        // are not reached.
        if (line.find(':') == name.size() && equal_without_case(line.substr(0, name.size()), name))
            return std::string(trimmed(line.substr(name.size() + 1)));
    }
    return std::nullopt;
}

std::optional<std::string> Headers::query(std::int32_t level) const
{
    switch (level) {
    case HTTP_QUERY_VERSION: return status_word(0);
    case HTTP_QUERY_STATUS_CODE: return status_word(1);
    case HTTP_QUERY_STATUS_TEXT: return std::string(status_line_from(2));
    // The length is given because a string made from "\0" alone would be empty.
    case HTTP_QUERY_RAW_HEADERS: return joined({"\0", 1});
    case HTTP_QUERY_RAW_HEADERS_CRLF: return joined("\r\n");
    case HTTP_QUERY_REQUEST_METHOD: return "GET";
    }
    const auto known = std::ranges::find(field_levels, level, &FieldLevel::level);
    return known == std::end(field_levels) ? std::nullopt : field(known->name);
}

// For "HTTP/1.1 404 Not Found", word 1 gives "404 Not Found" and word 2 gives "Not Found". Too few
// words give an empty view. The view points into the stored lines.
std::string_view Headers::status_line_from(int word) const
{
    auto rest = lines_.empty() ? std::string_view() : lines_.front();
    for (; word > 0; --word)
        rest = trimmed(rest.substr(std::min(rest.find(' '), rest.size())));
    return rest;
}

std::string Headers::status_word(int word) const
{
    const auto rest = status_line_from(word);
    return std::string(rest.substr(0, rest.find(' ')));
}

std::string Headers::joined(std::string_view line_end) const
{
    std::string text;
    for (const auto& line : lines_)
        text.append(line).append(line_end);
    // One more line end closes the list, so two lines joined with "\r\n" end in "\r\n\r\n", and no
    // lines at all still give one.
    return text.append(line_end);
}

} // namespace inet
