// An area to be painted.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

class QColor;
class QPainter;

namespace gdi {

/// The union of convex pieces. Each is cut to the bounds as it is added, so that the rasteriser never meets a huge
/// coordinate. Here the pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
class Shape {
public:
    explicit Shape(QRectF bounds) : bounds_(bounds) {}

    QRectF bounds() const { return bounds_; }

    void add(QPolygonF convex);

    /// A pixel where neighbouring pieces overlap is painted once.
    void fill(QPainter&, const QColor&) const;

private:
    QRectF bounds_;
    QList<QPolygonF> pieces_;
};

} // namespace gdi
