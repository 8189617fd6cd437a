/*
 * Runs a command as a child process with its output in a file, and waits for it by polling. The
 * end is noted once, in exit_code_, and the other methods go by that.
 */
#include "tests/support/screen/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

namespace tests {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& folder,
                 std::filesystem::path output_file)
    : output_file_(std::move(output_file))
{
    // One more than the words, as execvp() needs a null pointer at the end.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    const int output = open(output_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    id_ = fork();
    if (id_ == 0) {
        // Ends the child if the parent dies before its destructor can.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies stay open across execvp(), unlike the descriptor they come from.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (chdir(folder.c_str()) == 0)
            execvp(arguments[0], arguments.data());
        perror(arguments[0]);
        // Leaves without running the exit handlers copied from the parent.
        _exit(127);
    }
    close(output);
    // Counts as ended, so the destructor never signals the id -1, which would mean every process.
    if (id_ < 0)
        exit_code_ = 127;
}

Process::~Process()
{
    // SIGKILL follows only if the child outlasts the wait in exit_code().
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!has_ended()) {
            kill(id_, signal);
            exit_code();
        }
    }
}

bool Process::has_ended()
{
    // A child can be waited for only once, so a known code is not asked for again. Death by signal
    // 9 gives 137.
    if (int status = 0; !exit_code_ && waitpid(id_, &status, WNOHANG) == id_)
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit_code_.has_value();
}

// Empty if the child still runs when eventually() gives up after 40 seconds.
std::optional<int> Process::exit_code()
{
    eventually([this] { return has_ended(); });
    return exit_code_;
}

std::string Process::output() const
{
    std::ifstream file(output_file_);
    return {std::istreambuf_iterator(file), {}};
}

} // namespace tests
