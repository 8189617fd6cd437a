// Starts a program, or opens a document, a folder or a URL as the desktop would. No command interpreter is involved.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// The numbers reach the application, for which anything above 32 is a success.
enum class ShellResult : std::int32_t {
    file_not_found = 2,
    path_not_found = 3,
    access_denied = 5,
    out_of_memory = 8,
    no_association = 31,
    started = 33,
};

/// The operation is empty or "open", or "edit" or "explore", which never run the file; any other has no association.
/// The file is looked for in the folder (empty: the current one), and a program also along $PATH. The parameters are
/// split at blanks outside double quotes; one that begins with C:\ becomes a native path. Does not wait for the end.
ShellResult shell_execute(std::string_view operation, std::string_view file, std::string_view parameters,
                          std::string_view folder);

} // namespace platform
