#include "platform/system/handles.h"

#include <limits>
#include <unordered_map>

namespace platform {
namespace {

/// Small numbers are what a caller passes by mistake, so they never name an object.
constexpr Handle first_handle = 0x10000;

struct Slot {
    const std::type_info* kind;
    std::shared_ptr<void> object;
};

/// Never destroyed: static objects of any library may still release their handles while the process ends.
std::unordered_map<Handle, Slot>& slots()
{
    static auto* const table = new std::unordered_map<Handle, Slot>;
    return *table;
}

Handle unused_handle()
{
    static Handle last = first_handle - 1;
    do
        last = last == std::numeric_limits<Handle>::max() ? first_handle : last + 1;
    while (slots().contains(last));
    return last;
}

} // namespace

Handle detail::add_handle(const std::type_info& kind, std::shared_ptr<void> object)
{
    const Handle handle = unused_handle();
    slots().emplace(handle, Slot{&kind, std::move(object)});
    return handle;
}

void* detail::find_handle(const std::type_info& kind, Handle handle)
{
    const auto slot = slots().find(handle);
    return slot != slots().end() && *slot->second.kind == kind ? slot->second.object.get() : nullptr;
}

bool detail::remove_handle(const std::type_info& kind, Handle handle)
{
    if (!find_handle(kind, handle))
        return false;
    // Out of the table before it dies, because an object's destructor may remove handles of its own.
    const auto removed = slots().extract(handle);
    return true;
}

std::size_t handle_count()
{
    return slots().size();
}

} // namespace platform
