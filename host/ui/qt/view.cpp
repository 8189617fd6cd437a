/*
 * Brings a widget in line with its control and holds the painting that views of fields share.
 * View::catch_up() sets what is common to the controls, lets the particular view add its own
 * through show_properties(), and then places the widget and asks for a repaint. The colour
 * functions settle what shows when a control is disabled, transparent or left at the theme's
 * colour.
 */
#include "host/ui/qt/view.h"

#include "host/ui/qt/convert.h"
#include "host/ui/qt/style.h"
#include "host/ui/text_inputs.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

/// Far beyond any screen, and well within what a widget can be.
constexpr int farthest = 1 << 15;

std::optional<Qt::CursorShape> cursor_shape(int mousepointer)
{
    constexpr std::pair<int, Qt::CursorShape> shapes[] = {
        {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},      {3, Qt::IBeamCursor},         {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},    {8, Qt::SizeFDiagCursor},     {9, Qt::SizeHorCursor},
        {11, Qt::WaitCursor},     {12, Qt::ForbiddenCursor}, {15, Qt::PointingHandCursor},
    };
    for (const auto& [number, shape] : shapes) {
        if (number == mousepointer)
            return shape;
    }
    // A number that is not in the table, such as 0, means the widget's usual cursor.
    return std::nullopt;
}

void show_cursor(QWidget& widget, int mousepointer)
{
    // A line edit gets its text cursor back explicitly, since unsetting it would show the parent's
    // cursor.
    if (const auto shape = cursor_shape(mousepointer))
        widget.setCursor(*shape);
    else if (widget.inherits("QLineEdit"))
        widget.setCursor(Qt::IBeamCursor);
    else if (widget.testAttribute(Qt::WA_SetCursor))
        widget.unsetCursor();
}

/// Unless a form says otherwise, only a white field with text in it turns grey: any other may be a swatch.
int disabled_back_colour(const TextControl& control)
{
    const auto* field = dynamic_cast<const TextInput*>(&control);
    const bool is_plain_field = field && field->backcolor == theme::field && !field->text().empty();
    return is_plain_field || control.disabledbackcolor != theme::face ? control.disabledbackcolor : control.backcolor;
}

QString tool_tip(std::string_view text)
{
    const QString plain = to_qt_lines(text);
    // A tip that looks like markup is escaped, so that "<b>" shows as those three characters.
    return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain) : plain;
}

} // namespace

void View::catch_up()
{
    QWidget& shown = widget();
    shown.setEnabled(control().enabled);
    shown.setToolTip(tool_tip(control().tooltiptext.get()));
    show_cursor(shown, control().mousepointer);
    show_properties();
    // Asked after show_properties(), and applied just when it differs, so an unchanged control
    // causes no move or resize.
    if (const QRect wanted = place(); wanted != shown.geometry())
        shown.setGeometry(wanted);
    shown.update();
}

QRect View::place() const
{
    const Rect bounds = control().bounds();
    // A left of -40000 becomes -32768, and a negative width or height becomes 0.
    return {std::clamp(bounds.left, -farthest, farthest), std::clamp(bounds.top, -farthest, farthest),
            std::clamp(bounds.width, 0, farthest), std::clamp(bounds.height, 0, farthest)};
}

QColor View::background()
{
    if (control().backstyle == BackStyle::transparent)
        return Qt::transparent;
    const auto* text = dynamic_cast<const TextControl*>(&control());
    // The widget is asked, not the control, because it also counts as disabled when its parent is.
    return qt_colour(text && !widget().isEnabled() ? disabled_back_colour(*text) : control().backcolor.get());
}

void View::show_text_style(const TextControl& control)
{
    QWidget& shown = widget();
    shown.setFont(qt_font(control));
    shown.setLayoutDirection(control.righttoleft ? Qt::RightToLeft : Qt::LeftToRight);
    QPalette palette = shown.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // The first call sets the colour for every group, so the disabled one must come second to
        // survive.
        palette.setColor(role, qt_colour(control.forecolor));
        palette.setColor(QPalette::Disabled, role, qt_colour(control.disabledforecolor));
    }
    shown.setPalette(palette);
}

void View::show_back_colour(QPalette::ColorRole role)
{
    const int usual = role == QPalette::Button ? button_colour : theme::field;
    QPalette palette = widget().palette();
    // The disabled group keeps the colour it had. A back colour equal to the theme's face counts
    // as not chosen and gives way to the usual one.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, qt_colour(control().backcolor == theme::face ? usual : control().backcolor));
    widget().setPalette(palette);
}

void View::paint_field(bool has_border)
{
    QWidget& shown = widget();
    QPainter painter(&shown);
    if (!has_border)
        return painter.fillRect(shown.rect(), background());
    int outline = shown.hasFocus() ? theme::ink : control().bordercolor;
    // Just the theme's own border fades; a border colour that a form has chosen stays on a
    // disabled control.
    if (!shown.isEnabled() && outline == theme::border)
        outline = theme::disabled_border;
    paint_panel(painter, shown.rect(), background(), qt_colour(outline));
}

void View::paint_border(QPainter& painter, const QRect& area, int thickness, const QColor& colour)
{
    const int side = std::clamp(thickness, 0, farthest);
    // A thickness of 2 in an area of 10 by 10 leaves 6 by 6 free. At 5 nothing is left inside, and
    // the whole area is filled.
    const QRect inside = area.adjusted(side, side, -side, -side);
    // The parts of a region do not overlap, so a translucent colour is not laid on twice at the
    // corners.
    for (const QRect& part : inside.isValid() ? QRegion(area) - inside : QRegion(area))
        painter.fillRect(part, colour);
}

} // namespace ui
