// Inside the program a path has drive C: as its root and backslashes between names: C:\tmp\a.txt is /tmp/a.txt.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The path to hand to the operating system. Takes either separator, native paths and relative ones, and finds an
/// existing name in another letter case. Empty for a path that can name no file (empty, another drive, a NUL byte).
std::string native_path(std::string_view path);

/// The program's form of a native path.
std::string program_path(std::string_view native);

/// The current drive and folder, without a backslash at its end.
std::string current_folder();

/// The full path of the running program's file.
std::string running_program();

/// The four parts of a path, which joined give it back. They point into it.
struct PathParts {
    std::string_view drive;     ///< "C:"
    std::string_view folder;    ///< up to and including the last separator
    std::string_view name;      ///< up to the last dot
    std::string_view extension; ///< with its dot
};

/// Looks at the text alone; the path need not exist.
PathParts split_path(std::string_view path);

} // namespace platform
