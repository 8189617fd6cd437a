// The temporary folder and names in it. A failure leaves its reason in last_error().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The user's private folder under $TMPDIR or /tmp, made when it is missing; its path ends in a backslash. Fails when
/// the name is taken by a link, a file or somebody else's folder.
std::optional<std::string> temporary_folder();

/// The folder, which must exist, then three characters of the prefix, the number's low 16 bits in hex and ".TMP".
/// Only for the number 0 does it pick an unused number and create the empty file; any other number, also one whose low
/// bits are all 0, names a file and creates nothing.
std::optional<std::string> temporary_file_name(std::string_view folder, std::string_view prefix, std::uint32_t number);

} // namespace platform
