/*
 * Gives a test a fresh folder under the system's temporary one, and writes, reads and lists files
 * in it by name.
 */
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tests {

ScratchFolder::ScratchFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "penwick-test-XXXXXX";
    // mkdtemp() puts the chosen name into the pattern itself, which is why the string must be
    // writable.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    // Symbolic links are resolved, so paths compare equal to those a program reports after
    // resolving them.
    root_ = std::filesystem::canonical(pattern);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is passed over.
    std::filesystem::remove_all(root_, ignored);
}

std::string ScratchFolder::write(std::string_view name, std::string_view contents) const
{
    std::filesystem::create_directories((root_ / name).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is answered.
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
}

std::string ScratchFolder::read(std::string_view name) const
{
    std::ostringstream contents;
    contents << std::ifstream(path(name), std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> ScratchFolder::names() const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
        found.push_back(entry.path().filename());
    // The iterator promises no order.
    std::ranges::sort(found);
    return found;
}

} // namespace tests
