/*
 * Checks the horizontal and vertical scroll bars, first through property writes and then through
 * simulated mouse input. A change command notes the value whenever it runs, so the notes show both
 * the results and how often the command fired. The mouse tests run once per direction from the
 * same code, with distances turned into points along the bar's axis.
 */
#include "quorframe/qvhscrollbar.h"
#include "quorframe/qvpageset.h"
#include "quorframe/qvvscrolbar.h"
#include "tests/quorframe/form_test.h"

#include <array>
#include <cmath>

namespace quorframe {
namespace {

using ScrollRange = FormTest;

TEST_F(ScrollRange, CreationRunsTheChangeCommandThreeTimes)
{
    // The command is set in the constructor because it has to be in place before creation for the
    // runs during creation to be noted.
    struct Preset : qvhscrollbar {
        Preset() { myichangecommand = "form.note(this.value)"; }
    };
    form->add<Preset>("bar");
    EXPECT_THAT(notes(), ElementsAre("1", "1", "1"));
}

TEST_F(ScrollRange, HoldsTheValueAndRefusesAnImpossibleRange)
{
    struct Write {
        const char* property;
        Value written;
        double property_after;
        /// What the change command sees; null when it does not run.
        const char* value_after;
    };
    // The rows share one bar, so their order matters. The value starts within 1 to 100: 250 is
    // held to 100 and NaN to 1. A maximum of 50 pulls 80 down to 50, and a minimum of 60 pulls 50
    // up to 60. A maximum of 1, equal to the minimum, is refused and keeps 50. A new maximum of
    // 200 runs the command even though the value stays 80.
    const Write writes[] = {
        {"value", 250, 100, "100"},
        {"value", -3, 1, "1"},
        {"value", NAN, 1, "1"},
        {"value", "80", 80, "80"},
        {"scrollbarmax", 200, 200, "80"},
        {"scrollbarmax", 50, 50, "50"},
        {"scrollbarmax", 1, 50, nullptr},
        {"scrollbarmax", 2147483601, 50, nullptr},
        {"scrollbarmax", 2147483600, 2147483600, "50"},
        {"scrollbarmin", 0, 1, nullptr},
        {"scrollbarmin", 60, 60, "60"},
        {"largechange", 32767, 32767, nullptr},
        {"largechange", 40000, 1, nullptr},
        {"smallchange", 0, 1, nullptr},
    };
    auto& bar = put<qvhscrollbar>();
    bar.myichangecommand = "form.note(this.value)";
    for (const auto& [property, written, property_after, value_after] : writes) {
        SCOPED_TRACE(property + testing::PrintToString(written));
        bar.set(property, written);
        EXPECT_EQ(bar.get(property), Value(property_after));
        EXPECT_EQ(notes(), value_after ? std::vector<std::string>{value_after} : std::vector<std::string>());
    }
    bar.set("enabled", 0);
    EXPECT_TRUE(bar.enabled());
}

/// A bar on a page, away from the form's corner. Its thumb travels 198 pixels: two for each step of the value.
template<class Bar>
class ScrollBar : public FormTest {
protected:
    static constexpr bool is_vertical = std::same_as<Bar, qvvscrolbar>;

    ScrollBar()
    {
        // Moving the page set and showing tabs offsets the bar from the form, so mixing up form
        // and bar coordinates would show.
        pages.move({30, 40, 400, 400});
        pages.Pageframe1.tabs = true;
        // Two arrows of 16, a thumb of 32 and 198 to travel make 262. The 99 steps from 1 to 100
        // give the two pixels a step that the expected values rest on.
        set_length(16 + 198 + 32 + 16);
        bar.myichangecommand = "form.note(this.value)";
    }

    static ui::Point along(int distance) { return is_vertical ? ui::Point{0, distance} : ui::Point{distance, 0}; }
    void set_length(int length) { bar.move({50, 60, is_vertical ? 16 : length, is_vertical ? length : 16}); }

    ui::Control& arrow(size_t index)
    {
        // Index 0 is the arrow towards the minimum and 1 the one towards the maximum. A wrong
        // index or member type throws instead of passing silently.
        const auto names = is_vertical ? std::array{"goUpBtn", "goDownBtn"} : std::array{"goLeftBtn", "goRightBtn"};
        return dynamic_cast<ui::Control&>(*bar.member(names.at(index)));
    }

    ui::Point from_thumb(int distance)
    {
        // Measured from where the thumb is now, so a point has to be taken before a drag if it
        // should refer to the start.
        const ui::Point centre = tests::centre_of(bar.Image1);
        return {centre.x + along(distance).x, centre.y + along(distance).y};
    }

    // Must stay above bar: members are initialised in order of declaration, and the bar is added
    // to a page of this set.
    qvpageset& pages = put<qvpageset>();
    Bar& bar = pages.Pageframe1.page(1).add<Bar>("bar");
};

using Bars = testing::Types<qvhscrollbar, qvvscrolbar>;
TYPED_TEST_SUITE(ScrollBar, Bars);

TYPED_TEST(ScrollBar, ArrowsAndTrackStep)
{
    this->bar.on_mouse_down = [this](const ui::MouseEvent&) { this->form->call("note", {"after"}); };
    tests::click(this->arrow(0));
    tests::click(this->arrow(1));
    // The thumb reaches 16 either side of its centre, so 20 lands on the track and steps by 10,
    // from 2 to 12. The added handler notes "after" behind the change, so it runs once the bar has
    // moved.
    tests::click(*this->form, this->from_thumb(20));
    tests::click(*this->form, this->from_thumb(-20));
    EXPECT_THAT(this->notes(), ElementsAre("1", "2", "12", "after", "2", "after"));
}

TYPED_TEST(ScrollBar, QuickClicksAllCount)
{
    // Both presses of a double click count: 1 to 3 on the arrow, then twice 10 on the track to 23.
    tests::double_click(this->arrow(1));
    tests::double_click(this->bar);
    EXPECT_EQ(this->bar.value(), Value(23));
}

TYPED_TEST(ScrollBar, TheThumbFollowsADrag)
{
    tests::click(this->bar.Image1);
    EXPECT_EQ(this->notes().size(), this->is_vertical ? 1 : 0);

    // 51 pixels at two a step add 25.5 to the starting 1, so the value need not be whole. Dragging
    // past the end stops at 100.
    tests::drag(this->bar.Image1, this->along(51));
    EXPECT_NEAR(this->bar.value().number(), 26.5, 1e-9);
    EXPECT_EQ(this->is_vertical ? this->bar.Image1.top : this->bar.Image1.left, 16 + 51);
    tests::drag(this->bar.Image1, this->along(250));
    EXPECT_EQ(this->bar.value(), Value(100));

    this->notes();
    tests::hover(this->bar.Image1);
    tests::click(this->bar.Image1);
    EXPECT_THAT(this->notes(), ElementsAre("100"));
}

TYPED_TEST(ScrollBar, ADragMayComeBackToItsStart)
{
    // Both points are fixed before the press because the thumb moves along. 100 pixels give 1 + 50
    // = 51. The second point lies 8 pixels before the bar itself, where the drag goes on and is
    // held at 1; the release runs the command once more.
    const ui::Point far = this->from_thumb(100);
    const ui::Point beyond_start = this->from_thumb(-40);
    tests::press_mouse(*this->form, this->from_thumb(0));
    tests::move_mouse(*this->form, far);
    tests::move_mouse(*this->form, beyond_start);
    tests::release_mouse(*this->form, beyond_start);
    EXPECT_THAT(this->notes(), ElementsAre("51", "1", "1"));
}

TYPED_TEST(ScrollBar, ATrackNoLongerThanTheThumbIsNotDragged)
{
    this->bar.value_assign(40);
    // Arrows and thumb need 16 + 32 + 16 = 64, so the travel is 0 at the first length and -4 at
    // the second. Neither may disturb the value.
    for (const int length : {64, 60}) {
        this->set_length(length);
        tests::drag(this->bar.Image1, this->along(30));
        EXPECT_EQ(this->bar.value(), Value(40));
    }
}

} // namespace
} // namespace quorframe
