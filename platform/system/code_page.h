// A text is bytes. The system code page is UTF-8; a byte that is no part of a valid sequence stands for its
// Windows-1252 character.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string to_wide(std::string_view text);
std::string to_narrow(std::u16string_view text);

/// How many bytes the first character takes. The text is not empty.
std::size_t first_character_length(std::string_view text);

} // namespace platform
