#include "host/ui/containers.h"

#include "host/core/class_info.h"

namespace ui {

namespace {

constexpr int most_pages = 99;

} // namespace

bool add_object(Control& holder, const std::string& name, std::string_view class_name)
{
    return holder.add_by_class(name, class_name) != nullptr;
}

const host::ClassInfo& Container::info()
{
    static const auto info = host::describe<Container, Control>("container")
                                 .property("borderwidth", &Container::borderwidth)
                                 .property("picture", &Container::picture)
                                 .method("addobject", add_object);
    return info;
}

const host::ClassInfo& Page::info()
{
    static const auto info =
        host::describe<Page, Control>("page").property("caption", &Page::caption).method("addobject", add_object);
    return info;
}

Page::Page()
{
    const auto to_frame = [this](auto handler) {
        return [this, handler](const auto&... event) {
            if (holder())
                (holder()->*handler)(event...);
        };
    };
    on_click = to_frame(&Control::Click);
    on_double_click = to_frame(&Control::DblClick);
    on_right_click = to_frame(&Control::RightClick);
    on_mouse_down = to_frame(&Control::MouseDown);
    on_mouse_up = to_frame(&Control::MouseUp);
    on_mouse_move = to_frame(&Control::MouseMove);
    on_mouse_wheel = to_frame(&Control::MouseWheel);
}

Rect Page::bounds() const
{
    const auto* frame = dynamic_cast<const PageFrame*>(parent());
    return frame ? frame->page_bounds() : Control::bounds();
}

bool Page::is_on_top() const
{
    const auto* frame = dynamic_cast<const PageFrame*>(parent());
    return !frame || (frame->activepage() > 0 && &frame->page(frame->activepage()) == this);
}

const host::ClassInfo& PageFrame::info()
{
    static const auto info = host::describe<PageFrame, Control>("pageframe")
                                 .property("tabs", &PageFrame::tabs)
                                 .property("pagecount", &PageFrame::pagecount, &PageFrame::set_pagecount)
                                 .property("activepage", &PageFrame::activepage, &PageFrame::set_activepage)
                                 .read_only("pagewidth", [](PageFrame& self) { return self.page_bounds().width; })
                                 .read_only("pageheight", [](PageFrame& self) { return self.page_bounds().height; })
                                 .stored({"tabstretch", "tabstyle"}, 0)
                                 .stored({"erasepage"}, true);
    return info;
}

void PageFrame::set_pagecount(int count)
{
    if (count < 0 || count > most_pages)
        return host::raise_error(host::ErrorCode::bad_property_value, "pagecount");
    while (std::ssize(pages_) < count) {
        Page& page = add<Page>("Page" + std::to_string(pages_.size() + 1));
        page.caption = page.name;
        pages_.push_back(&page);
    }
    page_count_ = count;
    refresh();
}

void PageFrame::set_activepage(int number)
{
    if (number < 1 || number > page_count_)
        return;
    active_page_ = number;
    refresh();
}

Rect PageFrame::page_bounds() const
{
    const int above = tabs ? theme::tab_height : 1;
    return {1, above, std::max(width.get(), 2) - 2, std::max(height.get(), above + 1) - above - 1};
}

} // namespace ui
