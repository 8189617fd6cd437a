// The shell's special folders, served by the user's XDG folders and the system's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The program's path of the folder with a CSIDL number, without a backslash at its end. With CSIDL_FLAG_CREATE a
/// missing folder is made; without it the home stands in for a missing desktop or documents folder. None for an id
/// without a counterpart here or another missing folder; an empty text for a virtual folder, such as the printers.
std::optional<std::string> special_folder(std::int32_t id);

} // namespace platform
