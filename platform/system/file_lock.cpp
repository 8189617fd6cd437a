#include "platform/system/file_lock.h"

#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto patience_with_one_holder = 3s;
/// While the file keeps being replaced, others are getting their turns and ours will come.
constexpr auto patience_with_a_queue = 30s;

bool is_still_named(const Descriptor& file, const std::string& native)
{
    struct stat opened;
    struct stat named;
    return fstat(file.number(), &opened) == 0 && stat(native.c_str(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

bool wait_for_lock(const Descriptor& file, int operation)
{
    const auto deadline = Clock::now() + patience_with_one_holder;
    // Any other failure means a file system without locks, where there is nobody to wait for.
    while (flock(file.number(), operation | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace

FileLock::FileLock(std::string_view path, Mode mode)
{
    const auto native = native_path(path);
    const auto deadline = Clock::now() + patience_with_a_queue;
    while (state_ == State::in_use && Clock::now() < deadline) {
        Descriptor file(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!file) {
            state_ = State::no_access;
        } else if (!wait_for_lock(file, mode == Mode::shared ? LOCK_SH : LOCK_EX)) {
            return;
        } else if (is_still_named(file, native)) {
            file_ = std::move(file);
            state_ = State::held;
        }
    }
}

} // namespace platform
