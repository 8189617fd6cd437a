#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

/// A folder of one test's own, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    /// The native path of a file in the folder.
    std::string path(std::string_view name) const { return root_ / name; }
    /// Answers the file's native path.
    std::string write(std::string_view name, std::string_view contents) const;
    /// Empty for a file that does not exist.
    std::string read(std::string_view name) const;
    /// Of what lies directly in the folder, sorted; hidden names too.
    std::vector<std::string> names() const;

private:
    std::filesystem::path root_;
};

} // namespace tests
