// Whole-file access by the program's paths. A failure leaves its reason in last_error().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// True for a file, false for a folder.
bool file_exists(std::string_view path);

/// Every byte of an ordinary file; a folder, a device or a pipe is refused.
std::optional<std::string> read_file(std::string_view path);

/// Writes beside the file and renames, keeping its mode and any link to it. A failure leaves the old file, or none.
bool replace_file(std::string_view path, std::string_view contents);

bool delete_file(std::string_view path);

} // namespace platform
