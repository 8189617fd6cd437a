#include "host/core/memory_handles.h"

#include <utility>

namespace host {

NxlHandle MemoryHandles::add(std::string bytes)
{
    if (free_handles_.empty()) {
        blocks_.push_back({std::move(bytes), State::unlocked});
        return static_cast<NxlHandle>(blocks_.size());
    }
    const NxlHandle handle = free_handles_.back();
    free_handles_.pop_back();
    blocks_[handle - 1] = {std::move(bytes), State::unlocked};
    return handle;
}

std::string* MemoryHandles::find(NxlHandle handle)
{
    Block* block = live_block(handle);
    return block ? &block->bytes : nullptr;
}

std::string MemoryHandles::take(NxlHandle handle)
{
    Block* block = live_block(handle);
    if (!block)
        return {};
    free_handles_.push_back(handle);
    return std::exchange(*block, {}).bytes;
}

void MemoryHandles::set_locked(NxlHandle handle, bool locked)
{
    if (Block* block = live_block(handle))
        block->state = locked ? State::locked : State::unlocked;
}

bool MemoryHandles::resize(NxlHandle handle, size_t size)
{
    Block* block = live_block(handle);
    if (!block || block->state == State::locked)
        return false;
    block->bytes.resize(size);
    return true;
}

MemoryHandles::Block* MemoryHandles::live_block(NxlHandle handle)
{
    const bool live = handle >= 1 && handle <= blocks_.size() && blocks_[handle - 1].state != State::free;
    return live ? &blocks_[handle - 1] : nullptr;
}

} // namespace host
