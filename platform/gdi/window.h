// How a window of the host takes part in drawing.
#pragma once

#include "platform/gdi/types.h"

#include <functional>
#include <memory>

namespace gdi {

class Surface;

/// Gives a window its handle for as long as this object lives. A graphics made from the handle draws on a transparent
/// overlay, which the window shows above its client area.
class Window {
public:
    /// Rows of premultiplied ARGB from the top, without gaps. Valid until the next drawing call.
    struct Overlay {
        const std::uint32_t* pixels = nullptr;
        Size size;
    };

    /// `changed` is called after each drawing call on the window.
    Window(std::function<Size()> client_size, std::function<void()> changed);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null unless the handle is that of a live window.
    static Window* find(Handle);

    Handle handle() const { return handle_; }

    /// Without pixels until something has been drawn.
    Overlay overlay() const;

    /// For drawing calls: the overlay, grown to the client area. Null when there is no room for it.
    Surface* surface();
    void notify_changed() const { changed_(); }

private:
    std::function<Size()> client_size_;
    std::function<void()> changed_;
    std::unique_ptr<Surface> surface_;
    Handle handle_;
};

} // namespace gdi
