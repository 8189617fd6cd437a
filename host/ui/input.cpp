/*
 * Takes a change of value by two routes that meet in the control's own store(): set_value() for
 * code and enter() for the user. Only an accepted value leads on to refresh() and then to the
 * handler that matches its route.
 */
#include "host/ui/input.h"

#include "host/core/class_info.h"

namespace ui {

const host::ClassInfo& Input::info()
{
    static const auto info = host::describe<Input, TextControl>("input")
                                 .property("value", &Input::value, &Input::set_value)
                                 .method("interactivechange", &Input::InteractiveChange)
                                 .method("programmaticchange", &Input::ProgrammaticChange);
    return info;
}

void Input::set_value(const host::Value& value)
{
    if (!store(value))
        return host::raise_error(host::ErrorCode::wrong_property_kind, "value");
    refresh();
    ProgrammaticChange();
}

void Input::enter(const host::Value& value)
{
    const host::Running running(*this, "interactivechange");
    // Unlike in set_value(), a refused value raises no host error here.
    if (!store(value))
        return;
    refresh();
    InteractiveChange();
}

} // namespace ui
