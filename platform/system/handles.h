// The process's one table of handles: drawing objects, windows and device contexts. The kind of a handle is the C++
// type of its object. Numbers are handed out in turn, so a dead handle stays dead for some two thousand million more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace platform {

/// A positive number; 0 is no object.
using Handle = std::int32_t;

namespace detail {

Handle add_handle(const std::type_info& kind, std::shared_ptr<void> object);
void* find_handle(const std::type_info& kind, Handle);
bool remove_handle(const std::type_info& kind, Handle);

} // namespace detail

/// The table owns the object until its handle is removed.
template<class Kind>
Handle add_handle(Kind object)
{
    return detail::add_handle(typeid(Kind), std::make_shared<Kind>(std::move(object)));
}

/// Null for a dead handle and for one of another kind.
template<class Kind>
Kind* find_handle(Handle handle)
{
    return static_cast<Kind*>(detail::find_handle(typeid(Kind), handle));
}

/// False for a dead handle and for one of another kind.
template<class Kind>
bool remove_handle(Handle handle)
{
    return detail::remove_handle(typeid(Kind), handle);
}

/// How many handles are alive.
std::size_t handle_count();

} // namespace platform
