// Keeps programs that share a file out of each other's way.
#pragma once

#include "platform/system/descriptor.h"

#include <string_view>

namespace platform {

/// An advisory lock on the file that a path names, held for as long as this lives. Its holder may replace the file as
/// the last thing it does: those who waited then lock the new file.
class FileLock {
public:
    enum class Mode { shared, exclusive };
    enum class State { held, in_use, no_access };

    /// Waits for other holders, but only for a few seconds.
    FileLock(std::string_view path, Mode mode);

    State state() const { return state_; }

private:
    Descriptor file_;
    State state_ = State::in_use;
};

} // namespace platform
