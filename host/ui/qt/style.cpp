/*
 * Gives the whole application its look: a style on top of Fusion, a light palette and the theme's
 * font. The style draws panels, combo boxes and scroll bars itself through paint_panel, with
 * colours that button_fill and outline choose by the widget's state. What it does not handle goes
 * on to Fusion, which also lays out the parts. install_style puts everything in place.
 */
#include "host/ui/qt/style.h"

#include "host/ui/qt/convert.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace ui {

namespace {

constexpr double corner_radius = 3;

/// Fusion, with flat buttons, boxes and scroll bars.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The frame round a status bar's item matches no branch and is not drawn at all.
        if (element == PE_PanelButtonCommand)
            paint_panel(*painter, option->rect, button_fill(*option), outline(*option));
        else if (element == PE_FrameLineEdit || element == PE_Frame)
            paint_panel(*painter, option->rect, Qt::transparent, outline(*option));
        else if (element == PE_FrameFocusRect)
            paint_focus_ring(*painter, *option, widget);
        else if (element != PE_FrameStatusBarItem)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ComboBox)
            return paint_combo_box(*painter, *option, subControlRect(control, option, SC_ComboBoxArrow, widget));
        if (control != CC_ScrollBar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A bar under the pointer looks the same as one being dragged.
        const bool is_held = (option->state & State_Sunken) || (option->state & State_MouseOver);
        const QColor thumb = qt_colour(is_held ? theme::disabled_text : theme::border);
        painter->fillRect(option->rect, qt_colour(theme::track));
        // The thumb lies 3 pixels inside the track on each side, so a bar 14 pixels wide would
        // have a thumb of 8.
        paint_panel(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(3, 3, -3, -3), thumb,
                    thumb);
    }

    /// A scroll bar is all track.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // Without an area, the arrow buttons can be neither seen nor clicked.
        if (part == SC_ScrollBarAddLine || part == SC_ScrollBarSubLine)
            return {};
        // Fusion lays out a longer bar, whose two buttons lie beyond the ends of this one.
        const int button = pixelMetric(PM_ScrollBarExtent, option, widget);
        // With buttons of 14 pixels, an upright bar of 200 is laid out as one of 228. Its groove
        // runs from 14 to 214, and moved back by 14 it fills 0 to 200.
        const QPoint shift = bar->orientation == Qt::Horizontal ? QPoint(button, 0) : QPoint(0, button);
        QStyleOptionSlider longer = *bar;
        longer.rect.adjust(0, 0, 2 * shift.x(), 2 * shift.y());
        return QProxyStyle::subControlRect(control, &longer, part, widget).translated(-shift);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        // A widget can bring its own password character as a property. The widget may be null, as
        // Qt also asks for hints without one.
        if (hint == SH_LineEdit_PasswordCharacter && widget && widget->property(password_character_property).isValid())
            return widget->property(password_character_property).toChar().unicode();
        // Without the popup hint, the items drop down as a list below the box instead of covering
        // it like a menu.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, details);
    }

private:
    /// Only for what has no outline to show the focus with, and only once the keyboard has moved it.
    static void paint_focus_ring(QPainter& painter, const QStyleOption& option, const QWidget* widget)
    {
        // inherits goes by class name and takes in derived classes too.
        if ((option.state & State_KeyboardFocusChange) && widget
            && (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")))
            paint_panel(painter, option.rect, Qt::transparent, qt_colour(theme::ink));
    }

    /// The base style would keep a picture of every combo box that it has ever drawn, up to megabytes of them.
    static void paint_combo_box(QPainter& painter, const QStyleOption& option, const QRectF& arrow_area)
    {
        paint_panel(painter, option.rect, option.palette.base().color(), outline(option));
        // The tip is the lowest point of the arrow. Around a centre of (100, 10) it lies at (99,
        // 12), and the arms start at (95, 8) and (103, 8), so the arrow is centred in height.
        const QPointF tip = arrow_area.center() + QPointF(-1, 2);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(option.palette.text(), 1.4));
        painter.drawPolyline(QPolygonF{tip + QPointF(-4, -4), tip, tip + QPointF(4, -4)});
        painter.restore();
    }

    static QColor button_fill(const QStyleOption& option)
    {
        const QColor fill = option.palette.button().color();
        // Comes first, so that a disabled button shows neither pressing nor hovering.
        if (!(option.state & State_Enabled))
            return fill;
        // Tested before hovering, since a pressed button usually has the pointer over it too. A
        // factor of 116 divides the brightness by 1.16, so 232 becomes 200.
        if (option.state & (State_Sunken | State_On))
            return fill.darker(116);
        return option.state & State_MouseOver ? fill.darker(105) : fill;
    }

    static QColor outline(const QStyleOption& option)
    {
        // Being disabled outweighs having the focus.
        if (!(option.state & State_Enabled))
            return qt_colour(theme::disabled_border);
        return qt_colour(option.state & State_HasFocus ? theme::ink : theme::border);
    }
};

QPalette light_palette()
{
    constexpr std::pair<QPalette::ColorRole, int> colours[] = {
        {QPalette::WindowText, theme::text}, {QPalette::Text, theme::text},
        {QPalette::ButtonText, theme::text}, {QPalette::ToolTipText, theme::text},
        {QPalette::Base, theme::field},      {QPalette::AlternateBase, theme::track},
        {QPalette::Button, button_colour},   {QPalette::ToolTipBase, theme::field},
        {QPalette::Highlight, theme::ink},   {QPalette::HighlightedText, theme::field},
        {QPalette::Link, theme::ink},        {QPalette::PlaceholderText, theme::disabled_text},
    };
    // From these two colours, for buttons and windows, Qt works out the roles that are not set
    // below.
    QPalette palette(qt_colour(theme::face), qt_colour(theme::face));
    for (const auto& [role, colour] : colours)
        palette.setColor(role, qt_colour(colour));
    // Must follow the loop above, which sets its colours for every state, the disabled one
    // included.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, qt_colour(theme::disabled_text));
    // Disabled fields and buttons take on the colour of the window behind them.
    for (const auto role : {QPalette::Base, QPalette::Button})
        palette.setColor(QPalette::Disabled, role, qt_colour(theme::face));
    return palette;
}

} // namespace

void install_style()
{
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new Style);
    QApplication::setPalette(light_palette());
    // Tooltips have a palette of their own.
    QToolTip::setPalette(light_palette());
    QApplication::setFont(qt_font(theme::font_name, theme::font_size));
}

// A transparent fill leaves just the outline, and a fill like the outline gives a solid block, as
// for the scroll bar's thumb. The painter gets its settings back, since the caller goes on using
// it.
void paint_panel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(fill);
    // The pen is one pixel wide and centred on its path. Moving the path in by half a pixel puts
    // an area from 0 to 10 at 0.5 to 9.5, so the straight edges fill whole pixels instead of
    // blurring over two.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), corner_radius, corner_radius);
    painter.restore();
}

} // namespace ui
