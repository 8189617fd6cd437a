#pragma once

#include "host/ui/qt/view_tree.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

namespace ui {

/// Sees each mouse and key event of a form's window once, before any widget does, and runs the handlers of the one
/// control that it belongs to.
class InputRouter : public QObject {
public:
    InputRouter(Form& form, ViewTree& views) : form_(form), views_(views) {}

    /// In the form's coordinates; nothing while the pointer is elsewhere.
    std::optional<QPoint> pointer() const { return pointer_; }

    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void mouse_pressed(QObject& window, QMouseEvent& event);
    void mouse_released(QObject& window, QMouseEvent& event);
    void mouse_moved(QObject& window, QMouseEvent& event);
    void wheel_turned(QObject& window, QWheelEvent& event);
    void key_pressed(QObject& window, QKeyEvent& event);
    /// Tab, Enter, Escape and the space bar. False when the key is none of the form's.
    bool act_on_key(int code, View* focused);

    /// Lets the widgets have the event, and the controls what it has changed.
    void pass_on(QObject& window, QEvent& event);
    /// The control that a mouse event belongs to: the pressed one for as long as a button is down.
    Control& target_of(const QSinglePointEvent& event);
    void click(Control& control);

    template<class... Event>
    void run(Control& control, std::string_view name, void (Control::*handler)(const Event&...), const Event&... event);

    Form& form_;
    ViewTree& views_;
    Control* pressed_ = nullptr;
    bool is_double_click_ = false;
    std::optional<QPoint> pointer_;
};

} // namespace ui
