#pragma once

#include "host/ui/control.h"
#include "host/ui/window.h"

namespace ui {

/// A modeless window of a fixed size. From show() to release() the host keeps it alive.
class Form : public Control {
    PUBLISHED_CLASS
public:
    Form();

    Property<std::string> caption{this, "Form"};
    // These take effect when the form is shown.
    bool autocenter = false;
    /// Has autocenter centre the form on the screen, rather than on the main window.
    bool centres_on_screen = false;
    bool titlebar = true;
    bool minbutton = true;
    bool maxbutton = true;

    void show();
    /// Runs the destruction handler, once, and closes the window. Safe from within any of the form's methods.
    void release();
    bool is_released() const { return is_released_; }

    /// Null unless the form is open.
    Window* window() const { return window_.get(); }
    /// What GDI+ takes as the window's handle; 0 unless the form is open.
    int hwnd() const { return window_ ? window_->handle() : 0; }
    /// In the form's coordinates.
    Point pointer() const { return window_ ? window_->pointer() : Point(); }

    /// The control that has the focus, or null.
    Control* activecontrol() const { return active_control_; }
    /// Runs the focus handlers of what the focus leaves and enters. Null takes it from all controls.
    void move_focus(Control* target);
    /// Moves the focus to the next (1) or the previous (-1) tab stop.
    void tab(int direction);

    Object* holding_form() override { return this; }

protected:
    /// The destruction handler.
    virtual void Destroy() {}

private:
    std::unique_ptr<Window> window_;
    Control* active_control_ = nullptr;
    bool is_released_ = false;
};

/// In the order of their opening.
const std::vector<std::shared_ptr<Form>>& open_forms();
void release_all_forms();

using FormMaker = std::shared_ptr<Form> (*)();
void register_form(std::string_view name, FormMaker maker);
std::vector<std::string> registered_forms();

/// Lets open_form() find the form by the name of its class.
template<class... T>
void register_forms()
{
    (register_form(T::info().name(), []() -> std::shared_ptr<Form> { return host::create<T>(); }), ...);
}

/// Makes and shows a new copy. Null and a host error when there is no such form.
std::shared_ptr<Form> open_form(std::string_view name);

} // namespace ui
