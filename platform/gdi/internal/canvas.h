// One drawing call's work on a surface.
#pragma once

#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/page.h"

#include <QPainter>

namespace gdi {

class TextLayout;

/// Paints figures by the settings of a graphics. Coordinates are the caller's.
class Canvas {
public:
    Canvas(Surface&, const Graphics&);

    void clear(Argb);
    void draw_line(const Pen&, Point from, Point to);
    void draw_rectangle(const Pen&, Rect);
    void fill_rectangle(Argb, Rect);
    void draw_text(const TextLayout&, Argb);

private:
    double pixel_width(const Pen&) const;
    double centre_offset(double width) const;
    void draw_hairline(Argb, QPointF from, QPointF to);

    QPainter painter_;
    QRectF bounds_;
    Page page_;
    bool smooth_;
    bool half_offset_;
};

} // namespace gdi
