// The area that a pen covers. Qt's stroker has neither a cap for each end, nor anchors, nor compound lines.
#pragma once

#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/shape.h"

#include <span>

namespace gdi {

/// Adds a pen's lines to a shape. Widths and points are in the shape's pixels.
class Stroke {
public:
    Stroke(Shape& shape, const Pen& pen, double width) : shape_(shape), pen_(pen), width_(width) {}

    /// Solid, in one stripe and with no cap that shows.
    static bool is_plain(const Pen&);

    void add_line(QPointF from, QPointF to);
    void add_rectangle(QRectF);

private:
    /// Coordinates along a line and across it, to the right.
    struct Frame {
        QPointF origin;
        QPointF direction;

        QPointF at(double along, double across) const;
        Frame turned_back() const { return {origin, -direction}; }
        Frame moved(double along) const { return {at(along, 0), direction}; }
    };

    /// From one distance to another, along a line or across it.
    using Stretch = std::pair<double, double>;

    std::vector<Stretch> stripes() const;
    std::vector<Stretch> dashes(Frame, double length, double travelled) const;
    std::span<const double> dash_pattern() const;

    void add_dash(Frame, Stretch dash, double length, bool between_corners);
    void add_cap(Frame end, int cap);
    void add_corner(Frame corner);
    void add_piece(Frame, const QPolygonF& outline, double scale);

    Shape& shape_;
    const Pen& pen_;
    double width_;
};

} // namespace gdi
