#pragma once

#include "host/ui/control.h"

namespace ui {

/// What shows an open form. It may be destroyed from within one of its own events.
class Window {
public:
    virtual ~Window() = default;

    /// A property or the members of the control have changed. This is cheap: the widgets catch up at the next frame.
    virtual void control_changed(Control& control) = 0;
    /// Code has moved the form's focus.
    virtual void focus_moved() = 0;
    /// In the platform layer's table of handles.
    virtual int handle() const = 0;
    /// In the form's coordinates.
    virtual Point pointer() const = 0;
    /// Pops up Undo, Cut, Copy, Paste and their like at the pointer.
    virtual void show_edit_menu(Control& field) = 0;
};

std::unique_ptr<Window> open_window(Form& form);

} // namespace ui
