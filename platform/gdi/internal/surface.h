// The pixels of a bitmap or of a window's overlay.
#pragma once

#include "platform/gdi/types.h"

#include <QImage>

#include <memory>

namespace gdi {

class Surface {
public:
    static bool is_allowed(Size);

    /// Transparent black; null for a size that is not allowed and when memory is short.
    static std::unique_ptr<Surface> create(Size);

    /// A new surface with these pixels in its top left corner, or null.
    std::unique_ptr<Surface> copy(Size) const;

    Size size() const { return {image_.width(), image_.height()}; }

    /// Premultiplied ARGB.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

private:
    explicit Surface(QImage image) : image_(std::move(image)) {}

    QImage image_;
};

} // namespace gdi
