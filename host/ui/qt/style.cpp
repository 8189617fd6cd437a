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

/// Fusion, with flat buttons and boxes.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand)
            paint_panel(*painter, option->rect, button_fill(*option), outline(*option));
        else if (element == PE_FrameLineEdit)
            paint_panel(*painter, option->rect, Qt::transparent, outline(*option));
        else if (element != PE_FrameFocusRect && element != PE_FrameStatusBarItem)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter && widget && widget->property(password_character_property).isValid())
            return widget->property(password_character_property).toChar().unicode();
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, details);
    }

private:
    static QColor button_fill(const QStyleOption& option)
    {
        const QColor fill = option.palette.button().color();
        if (!(option.state & State_Enabled))
            return fill;
        if (option.state & (State_Sunken | State_On))
            return fill.darker(116);
        return option.state & State_MouseOver ? fill.darker(105) : fill;
    }

    static QColor outline(const QStyleOption& option)
    {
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
        {QPalette::Button, theme::field},    {QPalette::ToolTipBase, theme::field},
        {QPalette::Highlight, theme::ink},   {QPalette::HighlightedText, theme::field},
        {QPalette::Link, theme::ink},        {QPalette::PlaceholderText, theme::disabled_text},
    };
    QPalette palette(qt_colour(theme::face), qt_colour(theme::face));
    for (const auto& [role, colour] : colours)
        palette.setColor(role, qt_colour(colour));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, qt_colour(theme::disabled_text));
    for (const auto role : {QPalette::Base, QPalette::Button})
        palette.setColor(QPalette::Disabled, role, qt_colour(theme::face));
    return palette;
}

} // namespace

void install_style()
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(light_palette());
    QToolTip::setPalette(light_palette());
    QApplication::setFont(qt_font(theme::font_name, theme::font_size));
}

void paint_panel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), corner_radius, corner_radius);
    painter.restore();
}

} // namespace ui
