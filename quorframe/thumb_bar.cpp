#include "quorframe/thumb_bar.h"

#include "host/core/class_info.h"

#include <algorithm>
#include <cmath>

namespace quorframe {

const host::ClassInfo& ThumbBar::info()
{
    static const auto info = host::describe<ThumbBar, qvscrollbar>("thumbbar")
                                 .property("enabled", &ThumbBar::enabled, &ThumbBar::enabled_assign, host::Answer{true})
                                 .property("imsliding", &ThumbBar::imsliding)
                                 .property("valuechanged", &ThumbBar::valuechanged)
                                 .property("oldposition", &ThumbBar::oldposition)
                                 .method("positionthumb", &ThumbBar::positionthumb);
    return info;
}

ThumbBar::ThumbBar(Axis axis, Arrow back, Arrow forward, const char* thumb_picture)
    : back_button_(add_arrow(back)), forward_button_(add_arrow(forward)), axis_(axis)
{
    backcolor = ui::theme::track;
    back_button_.on_click = [this] { bumpup(smallchange()); };
    forward_button_.on_click = [this] { bumpdown(smallchange()); };

    Image1.move({0, 0, thickness, thickness});
    Image1.set_picture(thumb_picture);
    Image1.on_mouse_down = [this](const ui::MouseEvent& event) { grab_thumb(event); };
    Image1.on_mouse_move = [this](const ui::MouseEvent& event) { drag_thumb(event); };
    Image1.on_mouse_up = [this](const ui::MouseEvent&) { release_thumb(); };
}

ui::CommandButton& ThumbBar::add_arrow(Arrow arrow)
{
    auto& button = add<ui::CommandButton>(arrow.name);
    button.move({0, 0, thickness, thickness});
    button.picture = arrow.picture;
    button.downpicture = arrow.pressed_picture;
    show_help_over(button);
    return button;
}

void ThumbBar::Init()
{
    qvscrollbar::Init();
    imsliding = false;
    valuechanged = axis_ == Axis::vertical;
}

void ThumbBar::Resize()
{
    const int end = std::max(along(width, height), 2 * thickness) - thickness;
    (axis_ == Axis::horizontal ? forward_button_.left : forward_button_.top) = end;
    positionthumb();
}

void ThumbBar::value_assign(const host::Value& value)
{
    const host::Running running(*this);
    qvscrollbar::value_assign(value);
    positionthumb();
}

void ThumbBar::enabled_assign(bool enabled)
{
    qvscrollbar::enabled_assign(enabled);
    for (ui::Shape* border : borders())
        border->enabled = enabled;
    Image1.enabled = enabled;
    back_button_.enabled = enabled;
    forward_button_.enabled = enabled;
}

ThumbBar::Track ThumbBar::track() const
{
    const double start = along(back_button_.left, back_button_.top);
    const double end = along(forward_button_.left, forward_button_.top);
    return {start + along(back_button_.width, back_button_.height), end - along(Image1.width, Image1.height)};
}

void ThumbBar::positionthumb()
{
    const auto [first, last] = track();
    thumb_position() = host::whole(std::round(first + fraction() * std::max(last - first, 0.0)));
}

void ThumbBar::MouseDown(const ui::MouseEvent& event)
{
    mouseisdown = true;
    if (axis_ == Axis::vertical) {
        mousedownx = event.x;
        mousedowny = event.y;
    }
    const ui::Point origin = origin_in_form();
    if (along(event.x, event.y) > int64_t{along(origin.x, origin.y)} + thumb_position())
        bumpdown(largechange());
    else
        bumpup(largechange());
    qvscrollbar::MouseDown(event);
}

void ThumbBar::grab_thumb(const ui::MouseEvent& event)
{
    mouseisdown = true;
    imsliding = true;
    drag_start_ = along(event.x, event.y);
    oldposition = thumb_position();
}

void ThumbBar::drag_thumb(const ui::MouseEvent& event)
{
    handle_mouse_move(std::nullopt);
    const auto [first, last] = track();
    if (!imsliding || last <= first)
        return;
    const double moved = static_cast<double>(along(event.x, event.y)) - drag_start_;
    const double wanted = std::clamp(oldposition + moved, first, last);
    if (wanted == oldposition && thumb_position() == oldposition)
        return;
    thumb_position() = host::whole(wanted);
    value_assign(std::lerp(scrollbarmin(), scrollbarmax(), (wanted - first) / (last - first)));
    scrollevent();
    valuechanged = true;
}

void ThumbBar::release_thumb()
{
    mouseisdown = false;
    imsliding = false;
    if (valuechanged)
        interactivechange();
}

} // namespace quorframe
