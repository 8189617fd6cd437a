// The fixture of the drawing forms: they are worked with the mouse and the keyboard, and read off their controls.
#pragma once

#include "host/core/value_text.h"
#include "platform/system/handles.h"
#include "quorframe/layout/row.h"
#include "quorframe/qvpageset.h"
#include "tests/support/gtest/host_test.h"
#include "tests/support/gtest/real_input.h"

namespace tests {

inline constexpr int black = host::rgb(0, 0, 0);
inline constexpr int white = host::rgb(255, 255, 255);

/// The smallest rectangle around the pixels of a picture that have another colour than the background.
inline ui::Rect ink_of(const ui::Picture& picture, int background = white)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.colour_at(x, y) == background)
                continue;
            std::tie(left, right) = std::pair(std::min(left, x), std::max(right, x));
            std::tie(top, bottom) = std::pair(std::min(top, y), std::max(bottom, y));
        }
    }
    return right < 0 ? ui::Rect{} : ui::Rect{left, top, right - left + 1, bottom - top + 1};
}

inline std::array<int, 4> numbers_of(ui::Rect rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

class DrawingFormTest : public HostTest {
protected:
    /// In place of a page's number: the form itself.
    static constexpr int outside = 0;

    void open(std::string_view name)
    {
        form = ui::open_form(name);
        settle();
    }

    ui::PageFrame& pages() const { return find<quorframe::qvpageset>(outside, "qvpageset1").Pageframe1; }

    template<class T>
    T& find(int page, std::string_view name) const
    {
        const host::Object& holder = page == outside ? static_cast<ui::Control&>(*form) : pages().page(page);
        auto* found = dynamic_cast<T*>(holder.member(name));
        if (!found)
            throw std::invalid_argument("no such control: " + std::string(name));
        return *found;
    }

    /// Brings the control's page to the front first.
    template<class T = quorframe::qvbase>
    T& reach(int page, std::string_view name) const
    {
        if (page != outside && pages().activepage() != page)
            click_tab(pages(), page);
        return find<T>(page, name);
    }

    void press(int page, std::string_view name) const { click(reach(page, name)); }
    void type(int page, std::string_view name, std::string_view text) const { type_over(reach(page, name), text); }
    void clear_form() const { press(outside, "ccmndbtn8"); }

    std::string text(int page, std::string_view name) const
    {
        return find<quorframe::ceditbox>(page, name).Edit1.text();
    }
    double number(int page, std::string_view name) const { return host::number_of(text(page, name)); }
    int swatch(int page, std::string_view name) const { return find<quorframe::ceditbox>(page, name).Edit1.backcolor; }
    bool enabled(int page, std::string_view name) const { return find<quorframe::qvbase>(page, name).enabled(); }
    std::string caption(int page, std::string_view name) const
    {
        return find<quorframe::ccmndbtn>(page, name).Command1.caption;
    }
    const ui::Picture& picture(int page) const
    {
        return find<quorframe::ccimage>(page, "ccimage1").Image1.shown_picture();
    }

    std::string file() const { return form->get("bitmap_filename").text(); }
    /// The Errors, Status and Object boxes, without their blanks.
    std::string error_boxes() const
    {
        return std::string(host::trimmed(text(outside, "ceditbox1"))) + "/"
               + std::string(host::trimmed(text(outside, "ceditbox2"))) + "/" + text(outside, "ceditbox3");
    }

    std::shared_ptr<ui::Form> form;
};

} // namespace tests
