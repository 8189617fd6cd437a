#include "host/ui/control.h"

#include "host/core/class_info.h"
#include "host/ui/form.h"

#include <algorithm>

namespace ui {

namespace {

/// A caller by name may leave out an event's last values, which then count 0.
using EventValue = std::optional<int>;

auto mouse_handler(void (Control::*handler)(const MouseEvent&))
{
    return [handler](Control& self, EventValue button, EventValue shift, EventValue x, EventValue y) {
        (self.*handler)({button.value_or(0), shift.value_or(0), x.value_or(0), y.value_or(0)});
    };
}

void key_handler(Control& self, int code, EventValue shift)
{
    self.KeyPress({code, shift.value_or(0)});
}

int saturated_sum(int a, int b)
{
    return host::whole(static_cast<double>(a) + b);
}

} // namespace

const host::ClassInfo& Control::info()
{
    static const auto info = host::describe<Control, Object>("control")
                                 .property("left", &Control::left)
                                 .property("top", &Control::top)
                                 .property("width", &Control::width)
                                 .property("height", &Control::height)
                                 .property("visible", &Control::visible)
                                 .property("enabled", &Control::enabled)
                                 .property("tabstop", &Control::tabstop)
                                 .property("tabindex", &Control::tabindex)
                                 .property("backstyle", &Control::backstyle)
                                 .property("backcolor", &Control::backcolor)
                                 .property("forecolor", &Control::forecolor)
                                 .property("bordercolor", &Control::bordercolor)
                                 .property("mousepointer", &Control::mousepointer)
                                 .property("tooltiptext", &Control::tooltiptext)
                                 .property("statusbartext", &Control::statusbartext)
                                 .stored({"colorsource", "dragmode", "helpcontextid", "oledragmode", "oledropeffects",
                                          "oledrophasdata", "oledropmode", "specialeffect", "whatsthishelpid"},
                                         0)
                                 .stored({"comment", "tag", "dragicon", "mouseicon", "oledragpicture"}, "")
                                 .method("setfocus", &Control::setfocus)
                                 .method("refresh", &Control::refresh)
                                 .method("click", &Control::Click)
                                 .method("dblclick", &Control::DblClick)
                                 .method("rightclick", &Control::RightClick)
                                 .method("mousedown", mouse_handler(&Control::MouseDown))
                                 .method("mouseup", mouse_handler(&Control::MouseUp))
                                 .method("mousemove", mouse_handler(&Control::MouseMove))
                                 .method("mousewheel", mouse_handler(&Control::MouseWheel))
                                 .method("keypress", key_handler)
                                 .method("gotfocus", &Control::GotFocus)
                                 .method("lostfocus", &Control::LostFocus);
    return info;
}

void Control::move(Rect to)
{
    left = to.left;
    top = to.top;
    width = to.width;
    height = to.height;
}

Point Control::origin_in_form() const
{
    Point origin;
    for (const Control* control = this; control && !dynamic_cast<const Form*>(control); control = control->holder()) {
        const Rect place = control->bounds();
        origin = {saturated_sum(origin.x, place.left), saturated_sum(origin.y, place.top)};
    }
    return origin;
}

Form* Control::form()
{
    return static_cast<Form*>(holding_form());
}

Control* Control::holder() const
{
    return dynamic_cast<Control*>(parent());
}

std::vector<Control*> Control::children() const
{
    std::vector<Control*> controls;
    for (const auto& member : members()) {
        if (auto* control = dynamic_cast<Control*>(member.get()))
            controls.push_back(control);
    }
    std::ranges::stable_sort(controls, {}, [](const Control* control) { return control->tabindex.get(); });
    return controls;
}

bool Control::is_shown() const
{
    return visible && is_on_top() && (!holder() || holder()->is_shown());
}

bool Control::is_usable() const
{
    return enabled && (!holder() || holder()->is_usable());
}

void Control::setfocus()
{
    if (Control* target = first_to_take_focus(); target && form())
        form()->move_focus(target);
}

Control* Control::first_to_take_focus()
{
    if (!is_shown() || !is_usable())
        return nullptr;
    if (takes_focus())
        return this;
    for (Control* child : children()) {
        if (Control* found = child->tabstop ? child->first_to_take_focus() : nullptr)
            return found;
    }
    return nullptr;
}

void Control::refresh()
{
    if (Form* holding = form(); holding && holding->window())
        holding->window()->control_changed(*this);
}

void Control::property_changed(const void* property)
{
    if (property == &width || property == &height)
        Resize();
    refresh();
}

const host::ClassInfo& TextControl::info()
{
    static const auto info = host::describe<TextControl, Control>("textcontrol")
                                 .property("fontname", &TextControl::fontname)
                                 .property("fontsize", &TextControl::fontsize)
                                 .property("fontbold", &TextControl::fontbold)
                                 .property("fontitalic", &TextControl::fontitalic)
                                 .property("fontunderline", &TextControl::fontunderline)
                                 .property("fontstrikethru", &TextControl::fontstrikethru)
                                 .property("righttoleft", &TextControl::righttoleft)
                                 .property("alignment", &TextControl::alignment)
                                 .property("disabledforecolor", &TextControl::disabledforecolor)
                                 .property("disabledbackcolor", &TextControl::disabledbackcolor);
    return info;
}

} // namespace ui
