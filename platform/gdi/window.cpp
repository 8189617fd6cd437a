/*
 * Registers a window under a handle and keeps the overlay that drawing goes to, creating it at the
 * first request and enlarging it when the client area has grown.
 */
#include "platform/gdi/window.h"

#include "platform/gdi/internal/surface.h"

#include <algorithm>

namespace gdi {

// The handle leads to this object's address, so the destructor has to remove it.
Window::Window(std::function<Size()> client_size, std::function<void()> changed)
    : client_size_(std::move(client_size)), changed_(std::move(changed)), handle_(platform::add_handle(this))
{
}

Window::~Window()
{
    platform::remove_handle<Window*>(handle_);
}

Window* Window::find(Handle handle)
{
    Window* const* window = platform::find_handle<Window*>(handle);
    return window ? *window : nullptr;
}

Window::Overlay Window::overlay() const
{
    if (!surface_)
        return {};
    return {reinterpret_cast<const std::uint32_t*>(surface_->image().constBits()), surface_->size()};
}

Surface* Window::surface()
{
    const Size client = client_size_();
    const Size present = surface_ ? surface_->size() : Size{1, 1};
    // Each side only grows: an overlay of 800 by 600 and a client area of 640 by 700 give 800 by
    // 700.
    const Size needed{std::max(client.width, present.width), std::max(client.height, present.height)};
    if (!surface_)
        surface_ = Surface::create(needed);
    else if (needed != present)
        surface_ = surface_->copy(needed);
    return surface_.get();
}

} // namespace gdi
