#include "platform/system/code_page.h"

#include <cstddef>

namespace platform {
namespace {

constexpr char32_t first_high_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t last_surrogate = 0xDFFF;
constexpr char32_t first_supplementary = 0x10000;
constexpr char32_t last_character = 0x10FFFF;
constexpr char32_t replacement_character = 0xFFFD;

/// By the length of a UTF-8 sequence: the marks of its first byte, and the lowest character that needs that length.
constexpr unsigned char lead_marks[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t lowest_character[] = {0, 0, 0x80, 0x800, first_supplementary};

struct Decoded {
    char32_t character;
    std::size_t length;
};

bool is_surrogate(char32_t unit)
{
    return unit >= first_high_surrogate && unit <= last_surrogate;
}

bool is_low_surrogate(char32_t unit)
{
    return unit >= first_low_surrogate && unit <= last_surrogate;
}

char32_t from_windows_1252(unsigned char byte)
{
    // The only row that differs from Latin-1. Its five unassigned bytes stand for themselves.
    constexpr char16_t row[] = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    return byte >= 0x80 && byte < 0xA0 ? row[byte - 0x80] : byte;
}

Decoded first_character(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const Decoded single_byte{from_windows_1252(lead), 1};
    const std::size_t length = lead < 0xC0 || lead > 0xF4 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || length > text.size())
        return single_byte;

    char32_t character = lead - lead_marks[length];
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return single_byte;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < lowest_character[length] || character > last_character || is_surrogate(character))
        return single_byte;
    return {character, length};
}

Decoded first_character(std::u16string_view text)
{
    if (!is_surrogate(text[0]))
        return {text[0], 1};
    if (is_low_surrogate(text[0]) || text.size() < 2 || !is_low_surrogate(text[1]))
        return {replacement_character, 1};
    return {first_supplementary + ((text[0] - first_high_surrogate) << 10) + (text[1] - first_low_surrogate), 2};
}

void append(std::u16string& text, char32_t character)
{
    if (character < first_supplementary)
        return text.push_back(static_cast<char16_t>(character));
    text.push_back(static_cast<char16_t>(first_high_surrogate + ((character - first_supplementary) >> 10)));
    text.push_back(static_cast<char16_t>(first_low_surrogate + (character & 0x3FF)));
}

void append(std::string& text, char32_t character)
{
    int length = 4;
    while (character < lowest_character[length])
        --length;
    text.push_back(static_cast<char>(lead_marks[length] | character >> 6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text.push_back(static_cast<char>(0x80 | (character >> shift & 0x3F)));
}

template<typename Target>
Target convert(auto text)
{
    Target converted;
    converted.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = first_character(text);
        append(converted, character);
        text.remove_prefix(length);
    }
    return converted;
}

} // namespace

std::u16string to_wide(std::string_view text)
{
    return convert<std::u16string>(text);
}

std::size_t first_character_length(std::string_view text)
{
    return first_character(text).length;
}

std::string to_narrow(std::u16string_view text)
{
    return convert<std::string>(text);
}

} // namespace platform
