/*
 * Converts between the sixteen bytes of a Guid and its printed form. Both directions use the same
 * table of digit positions, so parse_guid reads back what guid_text prints. null_guid is the
 * template for both: one overwrites its zeros, the other compares the rest.
 */
#include "platform/system/guid.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view null_guid = "{00000000-0000-0000-0000-000000000000}";

/// Where the two digits of each byte stand in the printed form.
constexpr std::size_t digit_positions[] = {7, 5, 3, 1, 12, 10, 17, 15, 20, 22, 25, 27, 29, 31, 33, 35};

bool has_guid_punctuation(std::string_view text)
{
    if (text.size() != null_guid.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (null_guid[i] != '0' && text[i] != null_guid[i])
            return false;
    }
    return true;
}

} // namespace

std::string guid_text(const Guid& guid)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text(null_guid);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        text[digit_positions[i]] = digits[guid[i] >> 4];
        text[digit_positions[i] + 1] = digits[guid[i] & 0xF];
    }
    return text;
}

std::optional<Guid> parse_guid(std::string_view text)
{
    if (!has_guid_punctuation(text))
        return std::nullopt;
    Guid guid{};
    for (std::size_t i = 0; i < guid.size(); ++i) {
        // In {01234567-... byte 0 stands at position 7, so it is read from 67.
        const char* pair = &text[digit_positions[i]];
        // Both characters must be consumed: 4G stops after the 4 and is refused.
        if (std::from_chars(pair, pair + 2, guid[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return guid;
}

} // namespace platform
