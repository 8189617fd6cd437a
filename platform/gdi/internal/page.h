// From a caller's units to the pixels of a surface.
#pragma once

#include "platform/gdi/internal/kinds.h"

namespace gdi {

/// No coordinate in pixels goes beyond this, which leaves a double exact to a millionth of a pixel.
inline constexpr double farthest = 1e9;

/// Whether pens and fonts can be sized in this unit.
bool is_size_unit(int unit);

double pixels_per_unit(int unit, double resolution);

/// The page transform of a graphics.
class Page {
public:
    /// Screen pixels.
    Page() = default;
    explicit Page(const Graphics&);

    Rect to_pixels(Rect) const;
    Rect from_pixels(Rect) const;

    /// Ends that lie too far out are drawn in along the line, so that it keeps its slope.
    std::pair<Point, Point> to_pixels(Point from, Point to) const;

    /// A pen's width or a font's size.
    double to_pixels(double size, int unit) const;

private:
    double scale_ = 1;
    double resolution_ = screen_resolution;
    Point factor_{1, 1};
};

} // namespace gdi
