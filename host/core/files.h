// The host's whole-file services, by the program's paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

bool file_exists(std::string_view path);

/// The bytes as they are; nothing when the file cannot be read.
std::optional<std::string> read_bytes(std::string_view path);

/// The same, but a line that ends in a bare LF ends in CR LF, and a UTF-8 byte-order mark at the start is left out.
std::optional<std::string> read_text(std::string_view path);

/// False when it failed; the old file then stays.
bool write_text(std::string_view path, std::string_view text);

bool delete_file(std::string_view path);

/// The current drive and folder, without a backslash at its end.
std::string current_folder();

} // namespace host
