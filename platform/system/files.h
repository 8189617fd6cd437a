// Whole-file access by the program's paths. A failure leaves its reason in last_error().
#pragma once

#include "platform/system/file_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileKind { file, folder, special };

/// Of a link, everything but is_link describes what it leads to.
struct FileInfo {
    FileKind kind;
    bool is_link;
    bool readable;
    bool read_only;     ///< this user may not write it, or nobody may
    std::uint64_t size; ///< 0 for anything but a file
    FileTime created;   ///< the time of the last write where the file system keeps no birth time
    FileTime accessed;
    FileTime written;
};

/// A link that leads nowhere counts as special.
std::optional<FileInfo> file_info(std::string_view path);

bool folder_exists(std::string_view path);

/// True for a file, false for a folder.
bool file_exists(std::string_view path);

/// The length of a text is a signed 32-bit number.
constexpr std::int64_t largest_whole_file = INT32_MAX;

/// Every byte of an ordinary file; a folder, a device, a pipe or a larger file is refused.
std::optional<std::string> read_file(std::string_view path);

/// Writes beside the file and renames, keeping its mode and any link to it. A failure leaves the old file, or none.
/// The new contents are on the disk when it answers; FileReplacement is the cheaper, streaming way.
bool replace_file(std::string_view path, std::string_view contents);

bool delete_file(std::string_view path);

} // namespace platform
