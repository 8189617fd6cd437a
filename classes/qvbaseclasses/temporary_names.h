// Random names for temporary files: the folder, three letters of the prefix, a hexadecimal number and the extension.
// A blank folder stands for the temporary one. No file is made, and nothing reserves a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

/// One name, which a file may have already. Nothing when the folder is of no use.
std::optional<std::string> draw_temporary_name(std::string_view folder, std::string_view prefix,
                                               std::string_view extension);

/// Seeds the random generator and draws different names that no file has. Fewer than wanted when the tries run out.
std::vector<std::string> free_temporary_names(size_t wanted, size_t tries, std::string_view folder,
                                              std::string_view prefix, std::string_view extension);

} // namespace classes
