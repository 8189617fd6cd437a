// The views of shapes and labels.

#include "host/ui/displays.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/view.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

/// The entry that a numbered style names, or the first.
template<class T, size_t count>
T numbered(const T (&entries)[count], auto style)
{
    // A negative style becomes a huge size_t, so the one comparison below covers both ends of the
    // range: with six entries, 5 gives the last, while 6 and -1 give entry 0.
    const auto number = static_cast<size_t>(style);
    return entries[number < count ? number : 0];
}

class ShapeView : public ViewOf<QWidget, Shape> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPen pen = border_pen();
        // Qt centres a pen on its path, so the outline moves in by half the pen's width: a border
        // 4 thick insets by 2 and stays within the widget.
        const double inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
        const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // A border as thick as the shape leaves no outline: at 4 wide with a border of 4, the
        // inset is 2 and the width 0, so the border's colour fills everything.
        if (outline.isEmpty())
            return painter.fillRect(rect(), pen.color());

        // Stretches 0 to 99 onto Qt's relative radius of 0 to 100, where 0 gives square corners
        // and 100 a full ellipse.
        const double roundness = std::clamp(shown().curvature.get(), 0, 99) * 100.0 / 99;
        painter.setPen(pen);
        // The background goes first because hatched and empty fill brushes leave gaps, through
        // which it has to show.
        for (const QBrush& brush : {QBrush(background()), fill_brush()}) {
            painter.setBrush(brush);
            painter.drawRoundedRect(outline, roundness, roundness, Qt::RelativeSize);
        }
    }

    QPen border_pen() const
    {
        constexpr Qt::PenStyle styles[] = {Qt::NoPen,   Qt::SolidLine,   Qt::DashLine,
                                           Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        const int thickness = shown().borderwidth;
        // A thickness of 0 or less must switch the pen off by its style, since Qt draws a pen of
        // width 0 as a line one pixel wide.
        return {qt_colour(shown().bordercolor), static_cast<double>(std::max(thickness, 1)),
                thickness > 0 ? numbered(styles, shown().borderstyle.get()) : Qt::NoPen, Qt::FlatCap, Qt::MiterJoin};
    }

    QBrush fill_brush() const
    {
        constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                             Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
        return {qt_colour(shown().fillcolor), numbered(styles, shown().fillstyle.get())};
    }
};

class LabelView : public ViewOf<QWidget, Label> {
public:
    using ViewOf::ViewOf;

private:
    void show_properties() override
    {
        show_text_style(shown());
        caption_ = to_qt_lines(shown().caption.get());
        if (shown().autosize)
            fit_caption();
    }

    void fit_caption()
    {
        const int around = 2 * padding();
        // The room needs no height, as boundingRect() reports what the text takes up even beyond
        // it. Its width matters for word wrap, which breaks the lines there.
        const QRect room(0, 0, place().width() - around, 0);
        const QSize needed = fontMetrics().boundingRect(room, flags(), caption_).size();
        // Wrapped text keeps its width, on which the line breaks depend, and only the height
        // follows. Otherwise both do: with a border, text of 50 by 15 gives a label of 56 by 21.
        if (!shown().wordwrap)
            shown().width = needed.width() + around;
        shown().height = needed.height() + around;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background());
        if (shown().borderstyle != BorderStyle::none)
            paint_border(painter, rect(), 1, qt_colour(shown().bordercolor));
        const int inset = padding();
        painter.drawText(rect().adjusted(inset, inset, -inset, -inset), flags(), caption_);
    }

    // Measuring and painting both use this, and must agree, or a fitted caption would be cut off
    // or wrapped differently.
    int padding() const { return shown().borderstyle == BorderStyle::none ? 0 : 3; }

    /// A paragraph starts at the top; a line stands level with the field beside it.
    int flags() const
    {
        return qt_alignment(shown().alignment).toInt()
               | (shown().wordwrap ? int{Qt::TextWordWrap} | Qt::AlignTop : int{Qt::AlignVCenter});
    }

    QString caption_;
};

} // namespace

View* make_display_view(Control& control)
{
    return first_view<view_if<ShapeView, Shape>, view_if<LabelView, Label>>(control);
}

} // namespace ui
