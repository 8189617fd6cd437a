#include "tests/end_to_end/program_test.h"

#include "host/core/colour.h"
#include "sourcetree/scripttest.h"
#include "tests/support/started_host.h"

#include <algorithm>

namespace {

using tests::Area;

// The page of hello.txt: one centred line of ink on white paper.
constexpr int page_width = 1700;
constexpr uint32_t ink = 0x1F3A5F;
constexpr uint32_t paper = 0xFFFFFF;

constexpr int backdrop_colour = ui::theme::backdrop;
constexpr uint32_t backdrop =
    host::red_of(backdrop_colour) << 16 | host::green_of(backdrop_colour) << 8 | host::blue_of(backdrop_colour);

ui::Control* find_button(const ui::Control& holder, std::string_view caption)
{
    for (ui::Control* control : holder.children()) {
        const auto* button = dynamic_cast<ui::CommandButton*>(control);
        if (auto* found = button && button->caption == caption ? control : find_button(*control, caption))
            return found;
    }
    return nullptr;
}

class ScriptForm : public tests::ProgramTest {
protected:
    Area area_of(const ui::Control& control) const
    {
        const auto [left, top] = control.origin_in_form();
        return window.area.part({left, top, control.width, control.height});
    }

    void click_button(std::string_view caption) const
    {
        const auto* button = find_button(*twin, caption);
        ASSERT_TRUE(button) << caption;
        screen.click(area_of(*button));
    }

    /// The smallest area that holds all of the viewer's pixels of that colour.
    Area extent_of(uint32_t colour) const
    {
        const Area viewer = area_of(twin->viewer);
        const auto pixels = screen.pixels(viewer);
        int left = viewer.width;
        int top = viewer.height;
        int right = 0;
        int bottom = 0;
        for (int index = 0; index < std::ssize(pixels); ++index) {
            if (pixels[index] != colour)
                continue;
            left = std::min(left, index % viewer.width);
            top = std::min(top, index / viewer.width);
            right = std::max(right, index % viewer.width + 1);
            bottom = index / viewer.width + 1;
        }
        return {left, top, right - left, bottom - top};
    }

    bool shows_page_at(int percent) const
    {
        return extent_of(paper).width == page_width * percent / 100 && extent_of(ink).width > 0;
    }

    tests::StartedHost host;
    /// A copy of the form that is never shown tells where the controls are.
    std::shared_ptr<forms::scripttest> twin = host::create<forms::scripttest>();
    tests::XWindow window;
};

TEST_F(ScriptForm, ASampleIsOpenedViewedZoomedAndScrolled)
{
    start();
    window = opened_by([this] { choose('s', 1); });

    const auto dialog = opened_by([this] { click_button("Open"); });
    screen.xdotool({"type", "hello.txt"});
    screen.press("Return");
    ASSERT_SOON(!is_open(dialog) && shows_something(area_of(twin->ceditbox1).part({20, 20, 400, 300})));
    activate(window);
    click_button("Next -->");
    ASSERT_SOON(extent_of(backdrop).width == twin->viewer.width);
    click_button("View Results");
    ASSERT_SOON(shows_page_at(60));
    const Area fitted = extent_of(ink);
    EXPECT_NEAR(fitted.left + fitted.width / 2.0, page_width * 0.6 / 2, 6);

    click_button("Zoom Out");
    ASSERT_SOON(shows_page_at(50));
    click_button("Zoom In");
    click_button("Zoom In");
    ASSERT_SOON(std::abs(extent_of(ink).width - fitted.width * 70 / 60) <= 4);
    const Area zoomed = extent_of(ink);

    screen.click(area_of(twin->qvvscrolbar1));
    ASSERT_SOON(extent_of(ink).top < zoomed.top - 50);
    EXPECT_EQ(extent_of(ink).left, zoomed.left);

    click_button("Reset");
    EXPECT_SOON(shows_page_at(60) && extent_of(ink) == fitted);
    exit_by_menu();
}

} // namespace
