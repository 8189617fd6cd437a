#include "platform/gdi/internal/shape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace gdi {
namespace {

/// The rasteriser's time grows with the square of the pieces on one row. Only hundreds of dashes come to so many.
constexpr qsizetype most_pieces_at_once = 768;

/// What is left of a convex polygon on the side of an edge that `inward` points to.
QPolygonF cut(const QPolygonF& polygon, QPointF on_edge, QPointF inward)
{
    const auto depth = [&](QPointF point) { return QPointF::dotProduct(point - on_edge, inward); };
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0)
            kept << from;
        if ((depth(from) < 0) != (depth(to) < 0))
            kept << from + (to - from) * (depth(from) / (depth(from) - depth(to)));
    }
    return kept;
}

double signed_area(const QPolygonF& polygon)
{
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF next = polygon[(i + 1) % polygon.size()];
        twice += polygon[i].x() * next.y() - next.x() * polygon[i].y();
    }
    return twice / 2;
}

bool is_block_of_pixels(const QPolygonF& piece)
{
    const QRectF box = piece.boundingRect();
    return box == QRectF(box.toRect()) && qFuzzyCompare(signed_area(piece), box.width() * box.height());
}

} // namespace

void Shape::add(QPolygonF convex)
{
    if (!bounds_.contains(convex.boundingRect())) {
        convex = cut(cut(convex, bounds_.topLeft(), {1, 0}), bounds_.topLeft(), {0, 1});
        convex = cut(cut(convex, bounds_.bottomRight(), {-1, 0}), bounds_.bottomRight(), {0, -1});
    }
    const double area = signed_area(convex);
    // Pieces that turn the same way add up under the winding rule; others would cancel out.
    if (area < 0)
        std::ranges::reverse(convex);
    if (area != 0)
        pieces_ << convex;
}

void Shape::fill(QPainter& painter, const QColor& colour) const
{
    if (pieces_.size() == 1 && is_block_of_pixels(pieces_.front()))
        return painter.fillRect(pieces_.front().boundingRect().toRect(), colour);
    for (qsizetype first = 0; first < pieces_.size(); first += most_pieces_at_once) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const QPolygonF& piece : pieces_.mid(first, most_pieces_at_once)) {
            path.addPolygon(piece);
            path.closeSubpath();
        }
        painter.fillPath(path, colour);
    }
}

} // namespace gdi
