#pragma once

#include "host/ui/control.h"

namespace ui {

/// A control with a value that both the user and code change.
class Input : public TextControl {
    PUBLISHED_CLASS
public:
    virtual host::Value value() const = 0;
    /// A change by code. A value that the control cannot hold is a host error and changes nothing.
    void set_value(const host::Value& value);
    /// A change by the user.
    void enter(const host::Value& value);

    bool takes_focus() const override { return true; }

    virtual void InteractiveChange() { fire(on_interactive_change); }
    virtual void ProgrammaticChange() { fire(on_programmatic_change); }

    std::function<void()> on_interactive_change, on_programmatic_change;

protected:
    /// False for a value of the wrong kind.
    virtual bool store(const host::Value& value) = 0;
};

} // namespace ui
