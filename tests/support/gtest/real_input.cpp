/*
 * Turns calls on forms and controls into Qt events for the form's window, and lets the form react
 * before it returns. Controls are resolved to visible widgets by widget_of(), which throws when
 * there is none, and their points are reckoned in the form's coordinates by centre_of(). Mouse
 * calls then go through send_mouse() and keys through send_key(), and both end with settle(), so a
 * caller can check results at once.
 */
#include "tests/support/gtest/real_input.h"

#include "host/core/frontend.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/form_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabBar>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>

namespace tests {

namespace {

// Throws for a null form as well as for one without a view, so callers always get a live
// reference.
ui::FormView& view_of(ui::Form* form)
{
    ui::FormView* view = form ? ui::FormView::of(*form) : nullptr;
    if (!view)
        throw OutOfReach("The form is not open");
    return *view;
}

QWidget& widget_of(ui::Control& control)
{
    // Code may just have shown or moved the control, and its widget follows only once the events
    // have run.
    settle();
    ui::View* view = view_of(control.form()).views().view_of(&control);
    if (!view || !view->widget().isVisible())
        throw OutOfReach(control.name + " is not on the screen");
    return view->widget();
}

Qt::KeyboardModifiers modifiers(int shift)
{
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, (shift & ui::shift_key) != 0)
        .setFlag(Qt::ControlModifier, (shift & ui::ctrl_key) != 0)
        .setFlag(Qt::AltModifier, (shift & ui::alt_key) != 0);
}

void send_mouse(QTest::MouseAction action, QWidget& widget, QPoint point, Qt::MouseButton button, int shift = 0)
{
    QWidget& window = *widget.window();
    // The event goes to the window and not to the widget, so that Qt itself finds what lies on top
    // at that point. For this the point is mapped from the widget to the window.
    QTest::mouseEvent(action, window.windowHandle(), button, modifiers(shift), widget.mapTo(&window, point));
    settle();
}

void send_mouse(QTest::MouseAction action, ui::Form& form, ui::Point point, MouseButton button, int shift = 0)
{
    // The cast holds because the values 1, 2 and 4 of MouseButton are those of Qt's left, right
    // and middle buttons.
    send_mouse(action, widget_of(form), {point.x, point.y}, static_cast<Qt::MouseButton>(button), shift);
}

void send_key(ui::Form& form, QKeyCombination key, const QString& text)
{
    // An open popup takes the keys itself, so the form's window is not activated over it.
    if (!QApplication::activePopupWidget())
        widget_of(form).windowHandle()->requestActivate();
    QTest::sendKeyEvent(QTest::Click, widget_of(form).windowHandle(), key.key(), text, key.keyboardModifiers());
    settle();
}

} // namespace

void settle()
{
    // Showing a change makes events, and those may change more.
    for (int round = 0; round < 2; ++round) {
        host::do_events();
        ui::FrameTimer::hurry_all();
    }
    host::do_events();
}

ui::Point centre_of(ui::Control& control)
{
    const QWidget& widget = widget_of(control);
    QRect seen = widget.rect();
    // Moves the rectangle into each parent's coordinates and cuts off what that parent hides, up
    // to the window. A control at x 90 and 40 wide in a parent 100 wide keeps 90 to 99, so its
    // centre is 94 and not 110.
    for (const QWidget* each = &widget; !each->isWindow(); each = each->parentWidget())
        seen = seen.translated(each->pos()) & each->parentWidget()->rect();
    if (seen.isEmpty())
        throw OutOfReach(control.name + " lies outside what holds it");
    return {seen.center().x(), seen.center().y()};
}

void move_mouse(ui::Form& form, ui::Point to)
{
    send_mouse(QTest::MouseMove, widget_of(form), {to.x, to.y}, Qt::NoButton);
}

void press_mouse(ui::Form& form, ui::Point at, MouseButton button, int shift)
{
    send_mouse(QTest::MousePress, form, at, button, shift);
}

void release_mouse(ui::Form& form, ui::Point at, MouseButton button, int shift)
{
    send_mouse(QTest::MouseRelease, form, at, button, shift);
}

void click(ui::Form& form, ui::Point at, MouseButton button)
{
    send_mouse(QTest::MouseClick, form, at, button);
}

void hover(ui::Control& control)
{
    // Qt drops a move to where the pointer already is.
    const ui::Point centre = centre_of(control);
    move_mouse(*control.form(), {centre.x + 1, centre.y});
    move_mouse(*control.form(), centre);
}

void click(ui::Control& control)
{
    const ui::Point centre = centre_of(control);
    click(*control.form(), centre);
}

void double_click(ui::Control& control)
{
    const ui::Point centre = centre_of(control);
    send_mouse(QTest::MouseDClick, *control.form(), centre, MouseButton::left);
}

void right_click(ui::Control& control)
{
    const ui::Point centre = centre_of(control);
    click(*control.form(), centre, MouseButton::right);
}

void drag(ui::Control& control, ui::Point by)
{
    const ui::Point from = centre_of(control);
    const ui::Point to{from.x + by.x, from.y + by.y};
    press_mouse(*control.form(), from);
    // A move on the way lets the form see a drag and not one jump: by 40 across, the pointer stops
    // at 20 and then at 40.
    move_mouse(*control.form(), {from.x + by.x / 2, from.y + by.y / 2});
    move_mouse(*control.form(), to);
    release_mouse(*control.form(), to);
}

void turn_wheel(ui::Control& control, int notches)
{
    const auto [x, y] = centre_of(control);
    const QWidget& window = view_of(control.form());
    // One notch is 120 in Qt's units, so -2 notches send -240, a turn towards the user.
    QWheelEvent turn(QPointF(x, y), window.mapToGlobal(QPointF(x, y)), {},
                     {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &turn);
    settle();
}

void click_tab(ui::PageFrame& frame, int page)
{
    auto* tabs = widget_of(frame).findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    // The assertion leaves only this function, so the caller's test runs on after a failure.
    ASSERT_TRUE(tabs->isVisible() && page >= 1 && page <= tabs->count()) << "There is no tab " << page;
    send_mouse(QTest::MouseClick, *tabs, tabs->tabRect(page - 1).center(), Qt::LeftButton);
}

void click_item(ui::Control& list, int item)
{
    auto* combo = qobject_cast<QComboBox*>(&widget_of(list));
    if (combo) {
        // Aims 8 pixels from the right edge, at the arrow, because a click in the text of an
        // editable combo box would not drop the list.
        const QPoint arrow(combo->width() - 8, combo->height() / 2);
        send_mouse(QTest::MouseClick, *combo, arrow, Qt::LeftButton);
    }
    // A combo box keeps its items in a view of its own, while a list box is that view.
    auto* items = combo ? combo->view() : qobject_cast<QAbstractItemView*>(&widget_of(list));
    ASSERT_TRUE(items && items->isVisible()) << list.name << " shows no items";
    const QModelIndex row = items->model()->index(item - 1, 0);
    ASSERT_TRUE(row.isValid()) << "There is no item " << item;
    // Must come before visualRect(), which gives no usable place for a row that is scrolled out of
    // sight.
    items->scrollTo(row);
    // A row that is cut off at the edge is clicked in the middle of the part that shows.
    const QPoint point = (items->visualRect(row) & items->viewport()->rect()).center();
    send_mouse(QTest::MouseMove, *items->viewport(), point, Qt::NoButton);
    send_mouse(QTest::MouseClick, *items->viewport(), point, Qt::LeftButton);
}

void type_text(ui::Form& form, std::string_view text)
{
    // Taken as whole code points, so a character that needs two UTF-16 units is still one key
    // press.
    for (const char32_t character : ui::to_qt_lines(text).toUcs4()) {
        // Qt numbers letter keys by their capitals: both 'a' and 'A' press Key_A, and the text
        // sent along tells them apart.
        const auto key = character == '\n'   ? Qt::Key_Return
                         : character == '\t' ? Qt::Key_Tab
                                             : static_cast<Qt::Key>(QChar::toUpper(character));
        send_key(form, key, QString::fromUcs4(&character, 1));
    }
}

void press_key(ui::Form& form, std::string_view key)
{
    const QKeySequence sequence(ui::to_qt(key));
    ASSERT_TRUE(sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown) << "There is no key " << key;
    const QKeyCombination pressed = sequence[0];
    // Keys such as Return lie above the ASCII range in Qt and carry no text, and neither does a
    // key with Ctrl. "A" sends "a", "Shift+A" sends "A" and "Ctrl+D" sends none.
    const bool is_character =
        pressed.key() <= Qt::Key_AsciiTilde && !pressed.keyboardModifiers().testFlag(Qt::ControlModifier);
    const QString character = is_character ? QString(QChar(pressed.key())) : QString();
    send_key(form, pressed, pressed.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower());
}

void type_over(ui::Control& field, std::string_view text)
{
    click(field);
    press_key(*field.form(), "Ctrl+A");
    // With no characters to replace the selection, it has to be deleted by a key.
    if (text.empty())
        press_key(*field.form(), "Backspace");
    type_text(*field.form(), text);
}

void close_window(ui::Form& form)
{
    // Closing the window sends a close event, so the form's own handling of it runs.
    widget_of(form).windowHandle()->close();
    settle();
}

ui::Picture screenshot(ui::Form& form)
{
    return ui::Picture::of(widget_of(form).grab().toImage());
}

void save_screenshot(ui::Form& form, const std::filesystem::path& file)
{
    EXPECT_TRUE(screenshot(form).image()->save(QFile::decodeName(file.c_str()))) << file;
}

} // namespace tests
