/*
 * Scales page coordinates to pixels and back, with one factor for each axis made from the page's
 * scale, unit and resolution. Results in pixels are kept within `farthest`: rectangles by clamping
 * their edges, lines by sliding their ends along the line. The arithmetic before that is done in
 * Wide, so that large input is limited before it becomes a double again.
 */
#include "platform/gdi/internal/page.h"

#include <algorithm>

namespace gdi {
namespace {

/// Wide enough for the product of any two doubles.
using Wide = long double;

double within_reach(Wide coordinate)
{
    return static_cast<double>(std::clamp<Wide>(coordinate, -farthest, farthest));
}

/// Moves the end (along, across) towards the other end until `along` is within reach.
void draw_in(Wide& along, Wide& across, Wide other_along, Wide other_across)
{
    const Wide limit = within_reach(along);
    // When the other end is at or beyond the same limit, the line has no part within reach to
    // slide to. Returning here also keeps the division below from meeting equal ends.
    if (std::abs(along) <= farthest || limit == within_reach(other_along))
        return;
    // From (3e9, 300) towards (0, 0) the end becomes (1e9, 100). `across` needs the old `along`,
    // so it is set first.
    across = other_across + (across - other_across) * (limit - other_along) / (along - other_along);
    along = limit;
}

} // namespace

bool is_size_unit(int unit)
{
    // The display unit lies between world and pixel in the enumeration and is left out.
    return unit == GDIPLUS_Unit_UnitWorld || (unit >= GDIPLUS_Unit_UnitPixel && unit <= GDIPLUS_Unit_UnitMillimeter);
}

double pixels_per_unit(int unit, double resolution)
{
    switch (unit) {
    case GDIPLUS_Unit_UnitPoint: return resolution / 72;
    case GDIPLUS_Unit_UnitInch: return resolution;
    case GDIPLUS_Unit_UnitDocument: return resolution / 300;
    case GDIPLUS_Unit_UnitMillimeter: return resolution / 25.4;
    default: return 1;
    }
}

Page::Page(const Graphics& graphics)
    : scale_(graphics.settings[GraphicsSetting::page_scale]), resolution_(graphics.settings[GraphicsSetting::dpi_y])
{
    const int unit = graphics.settings.whole(GraphicsSetting::page_unit);
    factor_ = {scale_ * pixels_per_unit(unit, graphics.settings[GraphicsSetting::dpi_x]),
               scale_ * pixels_per_unit(unit, resolution_)};
}

Rect Page::to_pixels(Rect rect) const
{
    const auto span = [](Wide start, Wide length, Wide factor) {
        // Each edge is clamped on its own: a start of 5e8 and a length of 1e9 at factor 1 give a
        // size of 5e8.
        const double first = within_reach(start * factor);
        const double size = within_reach((start + length) * factor) - first;
        // A side of 0 has a meaning of its own for text, so one that is lost out of reach becomes negative.
        return std::pair(first, size == 0 && length != 0 ? -1 : size);
    };
    const auto [x, width] = span(rect.x, rect.width, factor_.x);
    const auto [y, height] = span(rect.y, rect.height, factor_.y);
    return {x, y, width, height};
}

Rect Page::from_pixels(Rect rect) const
{
    return {rect.x / factor_.x, rect.y / factor_.y, rect.width / factor_.x, rect.height / factor_.y};
}

std::pair<Point, Point> Page::to_pixels(Point from, Point to) const
{
    Wide x1 = Wide(from.x) * factor_.x, y1 = Wide(from.y) * factor_.y;
    Wide x2 = Wide(to.x) * factor_.x, y2 = Wide(to.y) * factor_.y;
    // Each call works on ends already moved, which still lie on the same line. A line wholly
    // beyond one side is left to the final clamp.
    draw_in(x1, y1, x2, y2);
    draw_in(x2, y2, x1, y1);
    draw_in(y1, x1, y2, x2);
    draw_in(y2, x2, y1, x1);
    return {{within_reach(x1), within_reach(y1)}, {within_reach(x2), within_reach(y2)}};
}

double Page::to_pixels(double size, int unit) const
{
    // World means the page's own unit. Any other unit replaces it but keeps the scale: 3 points at
    // 96 dpi and scale 2 are 8 pixels.
    const double factor = unit == GDIPLUS_Unit_UnitWorld ? factor_.y : scale_ * pixels_per_unit(unit, resolution_);
    return within_reach(Wide(size) * factor);
}

} // namespace gdi
