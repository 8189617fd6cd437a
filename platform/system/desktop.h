// What this layer needs of the windows above it. A windowed host hands it over; without one there is no active window
// and every dialog is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;           ///< "Scripts (*.txt)"
    std::vector<std::string> patterns; ///< "*.txt"; "*" for every file

    bool operator==(const FileFilter&) const = default;
};

struct OpenFileRequest {
    std::int32_t owner; ///< a window's handle, or 0
    std::string title;  ///< empty for the usual one
    std::string folder; ///< a native path, or empty
    std::vector<FileFilter> filters;
    bool must_exist;
    bool several;
};

struct Desktop {
    /// The handle of the program's active window, or 0.
    std::function<std::int32_t()> active_window;
    /// Shows the dialog and answers the chosen files as native paths; none when it is cancelled.
    std::function<std::vector<std::string>(const OpenFileRequest&)> choose_files;
};

void set_desktop(Desktop desktop);

/// The filter is pairs of a description and its patterns ("*.bmp;*.png"), each ended by a NUL; the flags are the OFN_
/// flags. Answers the program's path of the chosen file, of the folder when several were chosen, or an empty text.
std::string open_file_dialog(std::string_view filter, std::string_view title, std::string_view folder,
                             std::int32_t flags);

} // namespace platform
