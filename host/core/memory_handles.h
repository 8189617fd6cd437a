#pragma once

#include "host/extension/extension.h"

#include <deque>
#include <string>
#include <vector>

namespace host {

/// The numbered blocks that carry texts between the host and a library. A dead handle is harmless everywhere.
class MemoryHandles {
public:
    NxlHandle add(std::string bytes);
    /// Null for a dead handle.
    std::string* find(NxlHandle handle);
    /// Frees the block, and answers what it held.
    std::string take(NxlHandle handle);

    void set_locked(NxlHandle handle, bool locked);
    bool resize(NxlHandle handle, size_t size);

    size_t live_count() const { return blocks_.size() - free_handles_.size(); }

private:
    enum class State { free, unlocked, locked };
    struct Block {
        std::string bytes;
        State state = State::free;
    };

    Block* live_block(NxlHandle handle);

    /// A deque, so that a block's bytes stay where they are when another is added.
    std::deque<Block> blocks_;
    std::vector<NxlHandle> free_handles_;
};

} // namespace host
