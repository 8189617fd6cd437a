#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// Asks again and again until the condition holds. False after so long that a busy machine is no excuse.
bool eventually(const std::function<bool()>& condition);

/// A program that runs for as long as this lives, and never outlives the test's process.
class Process {
public:
    /// Both of its output streams go into the file.
    Process(std::vector<std::string> command, const std::filesystem::path& folder, std::filesystem::path output_file);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool has_ended();
    /// Waits for the end. Nothing when it does not come; 128 and the signal's number when a signal brought it.
    std::optional<int> exit_code();
    std::string output() const;

private:
    std::filesystem::path output_file_;
    pid_t id_;
    std::optional<int> exit_code_;
};

} // namespace tests
