#include "host/ui/form.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"
#include "host/ui/containers.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

std::vector<std::shared_ptr<Form>> shown_forms;
host::NameMap<FormMaker> form_makers;

/// The control and what holds it, from the inside out, without the form.
std::vector<Control*> nest_of(Control* control)
{
    std::vector<Control*> nest;
    for (; control && control->holder(); control = control->holder())
        nest.push_back(control);
    return nest;
}

/// In tab order: the tab stops, and the active control even if it is none.
void collect_tab_order(Control& holder, const Control* active, bool is_open, std::vector<Control*>& order)
{
    for (Control* child : holder.children()) {
        const bool is_reached = is_open && child->tabstop && child->enabled && child->visible && child->is_on_top();
        if (child == active || (is_reached && child->takes_focus()))
            order.push_back(child);
        collect_tab_order(*child, active, is_reached, order);
    }
}

} // namespace

const host::ClassInfo& Form::info()
{
    static const auto info =
        host::describe<Form, Control>("form")
            .property("caption", &Form::caption)
            .property("autocenter", &Form::autocenter)
            .property("titlebar", &Form::titlebar)
            .property("minbutton", &Form::minbutton)
            .property("maxbutton", &Form::maxbutton)
            .read_only("hwnd", &Form::hwnd)
            .read_only("activecontrol",
                       [](Form& self) { return self.active_control_ ? self.active_control_->share() : nullptr; })
            .method("addobject", add_object)
            .method("show", &Form::show)
            .method("release", &Form::release);
    return info;
}

Form::Form()
{
    move({0, 0, 400, 300});
}

void Form::show()
{
    if (window_ || is_released_ || host::has_quit())
        return;
    shown_forms.push_back(std::static_pointer_cast<Form>(share()));
    window_ = open_window(*this);
    if (!active_control_)
        setfocus();
}

void Form::release()
{
    if (std::exchange(is_released_, true))
        return;
    const host::Running running(*this);
    Destroy();
    window_.reset();
    std::erase_if(shown_forms, [this](const auto& form) { return form.get() == this; });
}

void Form::move_focus(Control* target)
{
    if (target == active_control_ || is_released_)
        return;
    const auto alive = share();
    auto leaving = nest_of(std::exchange(active_control_, target));
    auto entering = nest_of(target);
    while (!leaving.empty() && !entering.empty() && leaving.back() == entering.back()) {
        leaving.pop_back();
        entering.pop_back();
    }
    if (window_)
        window_->focus_moved();

    for (Control* control : leaving) {
        const host::Running running(*control, "lostfocus");
        control->LostFocus();
    }
    // A handler may send the focus elsewhere.
    for (auto control = entering.rbegin(); control != entering.rend() && active_control_ == target; ++control) {
        if (!(*control)->statusbartext->empty())
            host::set_status_text((*control)->statusbartext.get());
        const host::Running running(**control, "gotfocus");
        (*control)->GotFocus();
    }
}

void Form::tab(int direction)
{
    std::vector<Control*> order;
    collect_tab_order(*this, active_control_, true, order);
    if (direction < 0)
        std::ranges::reverse(order);
    const auto active = std::ranges::find(order, active_control_);
    if (!order.empty())
        move_focus(order.end() - active > 1 ? *std::next(active) : order.front());
}

const std::vector<std::shared_ptr<Form>>& open_forms()
{
    return shown_forms;
}

void release_all_forms()
{
    for (const auto& form : std::exchange(shown_forms, {}))
        form->release();
}

void register_form(std::string_view name, FormMaker maker)
{
    form_makers.insert_or_assign(std::string(name), maker);
}

std::vector<std::string> registered_forms()
{
    std::vector<std::string> names;
    for (const auto& entry : form_makers)
        names.push_back(entry.first);
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<Form> open_form(std::string_view name)
{
    const FormMaker* make = host::find_named(form_makers, name);
    if (!make) {
        host::raise_error(host::ErrorCode::form_not_found, name);
        return nullptr;
    }
    auto form = (*make)();
    form->show();
    return form;
}

} // namespace ui
