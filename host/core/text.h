// The host's ways with texts. A text is bytes; only ASCII letters have a case, and only the space is a blank.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

std::string_view trimmed(std::string_view text);
std::string_view without_trailing_blanks(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// True for an empty text too.
bool is_blank(std::string_view text);
bool contains(std::string_view text, std::string_view part);

/// The host's exact comparison: whole texts, case counted, trailing blanks not.
bool same_text(std::string_view a, std::string_view b);
/// Whole texts, case ignored.
bool same_name(std::string_view a, std::string_view b);

/// The pieces between the separators: one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Every line break, be it CR LF, CR or LF, as CR LF.
std::string with_crlf(std::string_view text);

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return same_name(a, b); }
};

/// A map whose keys ignore case.
template<class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEqual>;

/// The entry of that name, or null.
template<class Map>
auto* find_named(Map& map, std::string_view name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace host
