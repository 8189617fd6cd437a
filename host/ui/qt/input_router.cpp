/*
 * Sorts the input events of a form's window into calls of the controls' handlers and input for the
 * widgets. A mouse event goes to the widgets first and to the handler afterwards, while a key goes
 * to its handler first. The control pressed is remembered until the last button is up, so that
 * moves and releases reach it even when the pointer has left it. Handlers can release the form or
 * change its views, so both are looked at again between the steps. Clicks from the mouse and from
 * the keyboard end in the same click().
 */
#include "host/ui/qt/input_router.h"

#include "host/core/errors.h"
#include "host/ui/buttons.h"
#include "host/ui/qt/keys.h"

#include <QApplication>

namespace ui {

namespace {

/// Qt numbers the left, right and middle buttons as the handlers do.
MouseEvent mouse_event(const QSinglePointEvent& event, Qt::MouseButtons buttons)
{
    const QPoint point = event.position().toPoint();
    // Left and middle held together give 1 + 4 = 5. Other buttons, such as back and forward, are
    // masked out and leave 0.
    return {static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)),
            shift_state(event.modifiers()), point.x(), point.y()};
}

/// The first button that has the property and can be clicked.
Control* button_with(Property<bool> CommandButton::*role, Control& within)
{
    // A hidden or disabled container rules out all that lies in it, since the search goes no
    // deeper.
    if (!within.is_shown() || !within.enabled)
        return nullptr;
    if (auto* button = dynamic_cast<CommandButton*>(&within); button && button->*role)
        return button;
    for (Control* child : within.children()) {
        if (Control* found = button_with(role, *child))
            return found;
    }
    return nullptr;
}

} // namespace

template<class... Event>
void InputRouter::run(Control& control, std::string_view name, void (Control::*handler)(const Event&...),
                      const Event&... event)
{
    // An earlier step of the same event may have released the form, and then no more handlers run.
    if (form_.is_released())
        return;
    const host::Running running(control, name);
    host::run_guarded([&] { (control.*handler)(event...); });
}

bool InputRouter::eventFilter(QObject* window, QEvent* event)
{
    // Leaving is no input event to Qt, so it must be dealt with before the test below returns.
    if (event->type() == QEvent::Leave)
        pointer_.reset();
    // Qt hands these events on to an open list or menu.
    if (!event->isInputEvent() || QApplication::activePopupWidget() || form_.is_released())
        return false;

    // True keeps Qt from delivering the event itself. The functions called here hand it on through
    // pass_on, and the widgets would otherwise get it twice.
    switch (event->type()) {
    case QEvent::MouseButtonPress: mouse_pressed(*window, static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::MouseButtonDblClick:
        // A QWindow gets the second press as an ordinary press, which clears the flag, and then
        // this event. The release reads the flag.
        is_double_click_ = true;
        pass_on(*window, *event);
        return true;
    case QEvent::MouseButtonRelease: mouse_released(*window, static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::MouseMove: mouse_moved(*window, static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::Wheel: wheel_turned(*window, static_cast<QWheelEvent&>(*event)); return true;
    case QEvent::KeyPress: key_pressed(*window, static_cast<QKeyEvent&>(*event)); return true;
    default: return false;
    }
}

void InputRouter::mouse_pressed(QObject& window, QMouseEvent& event)
{
    views_.catch_up();
    // The first button to go down starts afresh, in case an earlier release was never seen. With
    // the left button held, a right press has buttons 3 and button 2, so the first control keeps
    // the mouse.
    if (event.buttons() == event.button())
        pressed_ = nullptr;
    Control& control = target_of(event);
    pressed_ = &control;
    is_double_click_ = false;
    pass_on(window, event);
    // Asked only now, since passing the event on may have changed the control.
    if (!control.is_usable())
        return;

    if (control.takes_focus() && form_.activecontrol() != &control) {
        form_.move_focus(&control);
        if (View* view = views_.view_of(&control))
            view->focused_by_mouse();
    }
    // Tells of the one button that went down, not of others held with it.
    run(control, "mousedown", &Control::MouseDown, mouse_event(event, event.button()));
}

void InputRouter::mouse_released(QObject& window, QMouseEvent& event)
{
    // The press ends with the last button; until then the control stays the target.
    Control* control = event.buttons() ? pressed_ : std::exchange(pressed_, nullptr);
    // Found out before the widgets and the mouseup handler can change the views or the flag.
    const bool is_on_control = &views_.view_at(event.position().toPoint()).control() == control;
    const bool is_double_click = is_double_click_;
    pass_on(window, event);
    if (!control || !control->is_usable())
        return;

    run(*control, "mouseup", &Control::MouseUp, mouse_event(event, event.button()));
    // The handler may have cost the control its view. A release beside the control still runs
    // mouseup, but no click.
    const View* view = views_.view_of(control);
    if (!is_on_control || !view)
        return;
    // Two quick left clicks run click and then dblclick, but on a button they run click twice. The
    // middle button has only mousedown and mouseup.
    if (event.button() == Qt::RightButton)
        run(*control, "rightclick", &Control::RightClick);
    else if (event.button() == Qt::LeftButton && is_double_click && !view->is_button())
        run(*control, "dblclick", &Control::DblClick);
    else if (event.button() == Qt::LeftButton)
        click(*control);
}

void InputRouter::mouse_moved(QObject& window, QMouseEvent& event)
{
    // A list or a message box may have had the release.
    if (!event.buttons())
        pressed_ = nullptr;
    Control& control = target_of(event);
    pass_on(window, event);
    run(control, "mousemove", &Control::MouseMove, mouse_event(event, event.buttons()));
}

void InputRouter::wheel_turned(QObject& window, QWheelEvent& event)
{
    views_.catch_up();
    Control& control = target_of(event);
    pass_on(window, event);
    MouseEvent turn = mouse_event(event, {});
    // The button field carries the turn in eighths of a degree: usually 120 for a notch away from
    // the user and -120 for one towards them. A purely sideways turn gives 0 and runs no handler.
    turn.button = event.angleDelta().y();
    if (turn.button != 0 && control.is_usable())
        run(control, "mousewheel", &Control::MouseWheel, turn);
}

void InputRouter::key_pressed(QObject& window, QKeyEvent& event)
{
    views_.catch_up();
    const auto key = key_event(event);
    if (key) {
        const View* focused = views_.focused_view();
        run(focused ? focused->control() : form_, "keypress", &Control::KeyPress, *key);
    }
    // Ctrl+D is for the handlers to step a value with; on X11, Qt's fields would then delete a character of it.
    if (key && key->code == 'd' && (key->shift & ctrl_key))
        return;
    // The key works on what the handler has left.
    views_.catch_up();
    View* focused = views_.focused_view();
    // The widgets get a key without a code, one that the focused view wants, and one that
    // act_on_key has no use for. In the first two cases act_on_key is not even called.
    if (!key || (focused && focused->wants_key(event)) || !act_on_key(key->code, focused))
        pass_on(window, event);
}

bool InputRouter::act_on_key(int code, View* focused)
{
    if (code == KeyEvent::tab || code == KeyEvent::shift_tab) {
        // Qt would set this itself if it saw the Tab key. The style draws the focus ring of check
        // boxes and radio buttons only when it is set.
        views_.view_of(&form_)->widget().setAttribute(Qt::WA_KeyboardFocusChange);
        form_.tab(code == KeyEvent::tab ? 1 : -1);
        return true;
    }
    Control* focused_button = focused && focused->is_button() ? &focused->control() : nullptr;
    Control* button = nullptr;
    // Enter clicks the focused button only if it is a CommandButton. From a text field or another
    // kind of button it goes to the form's default button.
    if (code == ' ' || (code == KeyEvent::enter && dynamic_cast<CommandButton*>(focused_button)))
        button = focused_button;
    else if (code == KeyEvent::enter || code == KeyEvent::escape)
        button = button_with(code == KeyEvent::enter ? &CommandButton::default_ : &CommandButton::cancel, form_);
    if (button)
        click(*button);
    return button != nullptr;
}

void InputRouter::pass_on(QObject& window, QEvent& event)
{
    if (form_.is_released())
        return;
    // Called directly, since QApplication::sendEvent would bring the event back to this filter.
    window.event(&event);
    views_.commit();
}

Control& InputRouter::target_of(const QSinglePointEvent& event)
{
    pointer_ = event.position().toPoint();
    return pressed_ ? *pressed_ : views_.view_at(*pointer_).control();
}

void InputRouter::click(Control& control)
{
    View* view = views_.view_of(&control);
    if (!view || form_.is_released())
        return;
    const host::Running running(control, "click");
    host::run_guarded([view] { view->click(); });
}

} // namespace ui
