// A text broken into lines and placed in its rectangle: the one layout that both drawing and measuring use.
#pragma once

#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/measured_text.h"

#include <QRect>

namespace gdi {

/// Everything here is in pixels. The face and the format must outlive the layout.
class TextLayout {
public:
    TextLayout(std::string_view text, const Face&, int font_style, Rect, const StringFormat&);

    TextExtent extent() const;

    /// Where ink is allowed.
    QRectF clip() const;

    /// Draws what can reach the visible pixels, in the painter's pen.
    void draw(QPainter&, QRect visible) const;

private:
    /// An ellipsis stands between the head and the tail. Only a trimmed path has a tail.
    struct Line {
        Range head;
        bool has_ellipsis = false;
        Range tail;
    };

    void break_into_lines();
    std::size_t most_lines() const;
    bool add_paragraph(Range rest, std::size_t limit, bool more_follows);
    qsizetype add_wrapped_line(Range rest_of_paragraph);
    void add_line(Line, Range fitted);
    Line trimmed(Range paragraph) const;
    Line trimmed_path(Range paragraph) const;
    Range at_least_a_character(Range head, Range paragraph) const;
    bool trims() const;
    bool trims_with_ellipsis() const;

    double room() const;
    double padding() const { return face_.metrics().em / 6; }
    double ellipsis_width() const;
    double width(const Line&) const;
    double left_of(double line_width) const;
    double height() const;
    double top() const;

    /// How far ink may reach beyond its character's place.
    double overhang() const { return face_.metrics().em + 1; }
    void draw_line(QPainter&, const Line&, QPointF baseline, QRect visible) const;
    void draw_range(QPainter&, Range, QPointF baseline, QRect visible) const;
    void draw_rule(QPainter&, QPointF baseline, double drop, double length, QRect visible) const;

    const Face& face_;
    const StringFormat& format_;
    int font_style_;
    int trimming_;
    Rect rect_;
    MeasuredText text_;
    std::vector<Line> lines_;
    int code_points_ = 0;
};

} // namespace gdi
