#include "platform/gdi/internal/canvas.h"

#include "platform/gdi/internal/shape.h"
#include "platform/gdi/internal/stroke.h"
#include "platform/gdi/internal/surface.h"
#include "platform/gdi/internal/text_layout.h"

#include <algorithm>

namespace gdi {
namespace {

/// Without smoothing, what passes exactly between two pixels is moved up and left by this much, to settle the tie.
constexpr double tie_break = 1.0 / 16;

bool is_smooth(int mode)
{
    return mode == GDIPLUS_SmoothingMode_SmoothingModeHighQuality
           || mode == GDIPLUS_SmoothingMode_SmoothingModeAntiAlias;
}

bool is_half_offset(int mode)
{
    return mode == GDIPLUS_PixelOffsetMode_PixelOffsetModeHighQuality
           || mode == GDIPLUS_PixelOffsetMode_PixelOffsetModeHalf;
}

QRectF to_qt(Rect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

/// The part of a line that lies within the bounds.
std::optional<QLineF> part_within(QLineF line, QRectF bounds)
{
    double first = 0, last = 1;
    const auto narrow = [&](double start, double change, double low, double high) {
        if (change == 0)
            return start >= low && start <= high;
        const auto [enters, leaves] = std::minmax({(low - start) / change, (high - start) / change});
        first = std::max(first, enters);
        last = std::min(last, leaves);
        return first <= last;
    };
    if (!narrow(line.x1(), line.dx(), bounds.left(), bounds.right())
        || !narrow(line.y1(), line.dy(), bounds.top(), bounds.bottom()))
        return std::nullopt;
    return QLineF(line.pointAt(first), line.pointAt(last));
}

} // namespace

Canvas::Canvas(Surface& surface, const Graphics& graphics)
    : painter_(&surface.image()),
      bounds_(surface.image().rect()),
      page_(graphics),
      smooth_(is_smooth(graphics.settings.whole(GraphicsSetting::smoothing_mode))),
      half_offset_(is_half_offset(graphics.settings.whole(GraphicsSetting::pixel_offset_mode)))
{
    painter_.setRenderHint(QPainter::Antialiasing, smooth_);
    if (graphics.settings.whole(GraphicsSetting::compositing_mode) == GDIPLUS_Compositingmode_compositingmodesourcecopy)
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
}

void Canvas::clear(Argb colour)
{
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(bounds_.toRect(), QColor::fromRgba(colour));
}

void Canvas::draw_line(const Pen& pen, Point from, Point to)
{
    const auto [start, end] = page_.to_pixels(from, to);
    const double width = pixel_width(pen);
    const bool level = start.y == end.y;
    const bool upright = start.x == end.x && !level;
    const QPointF offset(centre_offset(upright ? width : 1), centre_offset(level ? width : 1));
    const QPointF first = QPointF(start.x, start.y) + offset;
    const QPointF last = QPointF(end.x, end.y) + offset;
    if (!smooth_ && width == 1 && !level && !upright && Stroke::is_plain(pen))
        return draw_hairline(pen.colour(), first, last);

    Shape shape(bounds_);
    Stroke(shape, pen, width).add_line(first, last);
    shape.fill(painter_, QColor::fromRgba(pen.colour()));
}

void Canvas::draw_rectangle(const Pen& pen, Rect rect)
{
    QRectF path = to_qt(page_.to_pixels(rect));
    if (path.width() < 0 || path.height() < 0)
        return;
    double width = pixel_width(pen);
    if (pen.settings.whole(PenSetting::alignment) == GDIPLUS_PenAlignment_PenAlignmentInset) {
        // The outer edge stays where a pen 1 wide has it, and the sides grow inwards until they meet.
        width = std::min(width, std::min(path.width(), path.height()) + 1);
        const double inset = (width - 1) / 2;
        path = path.adjusted(inset, inset, -inset, -inset).translated(centre_offset(1), centre_offset(1));
    } else {
        path.translate(centre_offset(width), centre_offset(width));
    }
    Shape shape(bounds_);
    Stroke(shape, pen, width).add_rectangle(path);
    shape.fill(painter_, QColor::fromRgba(pen.colour()));
}

void Canvas::fill_rectangle(Argb colour, Rect rect)
{
    const QRectF area = to_qt(page_.to_pixels(rect));
    if (area.isEmpty())
        return;
    Shape shape(bounds_);
    shape.add(area);
    shape.fill(painter_, QColor::fromRgba(colour));
}

void Canvas::draw_text(const TextLayout& layout, Argb colour)
{
    const QRect visible = (layout.clip() & bounds_).toAlignedRect();
    if (visible.isEmpty())
        return;
    painter_.setClipRect(visible);
    painter_.setPen(QColor::fromRgba(colour));
    layout.draw(painter_, visible);
}

double Canvas::pixel_width(const Pen& pen) const
{
    const double width = std::max(page_.to_pixels(pen.settings[PenSetting::width], pen.unit), 1.0);
    return smooth_ ? width : std::round(width);
}

/// From a whole coordinate to the middle of a line through it. An even width is centred on the pixel's edge instead of
/// its middle, which keeps both sides of the line crisp.
double Canvas::centre_offset(double width) const
{
    const double offset = std::fmod(std::round(width), 2) / 2;
    if (!half_offset_)
        return offset;
    return offset - 0.5 - (smooth_ ? 0 : tie_break);
}

/// A slanted line of single pixels, one for each step. As an area it would be thicker at every stair.
void Canvas::draw_hairline(Argb colour, QPointF from, QPointF to)
{
    const auto line = part_within({from, to}, bounds_.adjusted(-2, -2, 2, 2));
    if (!line)
        return;
    painter_.setPen(QPen(QColor::fromRgba(colour), 0, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(line->translated(-tie_break, -tie_break));
}

} // namespace gdi
