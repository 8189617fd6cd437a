#include "tests/sourcetree/drawing_form_test.h"

namespace tests {
namespace {

using testing::ElementsAre;

class DrawAndFill : public DrawingFormTest {
protected:
    void SetUp() override { open("drawandfilltest"); }

    static int page_of(int group) { return (group - 1) / 5 + 1; }
    void press_in(int group, const std::string& name) const { press(page_of(group), name + std::to_string(group)); }

    void enter(int group, std::initializer_list<const char*> coordinates) const
    {
        char letter = 'a';
        for (const char* coordinate : coordinates)
            type(page_of(group), "coordinate" + std::to_string(group) + letter++, coordinate);
    }

    const ui::Picture& view() const
    {
        press(4, "viewbutton");
        return picture(4);
    }
};

TEST_F(DrawAndFill, AnIncompleteGroupLeavesTheBitmapWhite)
{
    enter(1, {"10", "10", "50", " "});
    enter(2, {"10", "10", "50", "50"});
    type(1, "width2", " ");
    EXPECT_EQ(view().width(), 300);
    EXPECT_EQ(picture(4).height(), 125);
    EXPECT_EQ(ink_of(picture(4)).width, 0);
    EXPECT_EQ(text(outside, "ceditbox4"), "15");
    EXPECT_EQ(error_boxes(), "//");
}

TEST_F(DrawAndFill, DrawsLinesAndRectanglesInTheOrderOfTheirNumbers)
{
    const size_t handles = platform::handle_count();
    enter(1, {"abc", "30", "200", "30"});
    EXPECT_THAT(numbers_of(ink_of(view())), ElementsAre(0, 30, 201, 1));
    const std::string first_file = file();

    enter(15, {"20", "10", "40", "100"});
    press_in(15, "mode");
    press_in(15, "color");
    const int colour = swatch(3, "swatch15");
    EXPECT_THAT(numbers_of(ink_of(view())), ElementsAre(0, 10, 201, 41));
    EXPECT_EQ(picture(4).colour_at(120, 50), colour);
    EXPECT_EQ(picture(4).colour_at(60, 30), black);

    press_in(15, "fill");
    EXPECT_EQ(view().colour_at(60, 30), colour);
    press_in(15, "mode");
    EXPECT_FALSE(enabled(3, "fill15"));
    EXPECT_EQ(view().colour_at(100, 20), white) << "a line is not filled, though the box stays ticked";
    EXPECT_EQ(file(), first_file);
    EXPECT_EQ(platform::handle_count(), handles);
}

TEST_F(DrawAndFill, TheModeRewritesTheGroupAndClearingResetsIt)
{
    enter(7, {"1"});
    press_in(7, "mode");
    press_in(7, "fill");
    press_in(7, "color");
    const host::Array controls = *form->get("groupcontrols").array();
    const auto property = [&](size_t position, const char* name) { return controls[position].object()->get(name); };
    EXPECT_EQ(property(1, "value"), "  xyhw");
    EXPECT_EQ(property(5, "myhelptext"), "Height of the rectangle");
    EXPECT_EQ(property(10, "mykccommand"), R"(form.set_mode(7, "line"))");
    EXPECT_EQ(caption(2, "color7"), "Black");

    clear_form();
    EXPECT_EQ(property(1, "value"), "   XYs");
    EXPECT_EQ(property(3, "value"), "");
    EXPECT_EQ(property(5, "myhelptext"), "Point 2 - X Coordinate");
    EXPECT_EQ(property(8, "value"), "1");
    EXPECT_EQ(property(11, "value"), true);
    EXPECT_EQ(swatch(2, "swatch7"), black);
    EXPECT_EQ(caption(2, "color7"), "?");
}

TEST_F(DrawAndFill, RandomRectanglesFitTheBitmap)
{
    press_in(3, "mode");
    for (int round = 0; round < 500; ++round) {
        form->call("coord_random", {3});
        ASSERT_LE(number(1, "coordinate3b") + number(1, "coordinate3c"), 129);
        ASSERT_LE(number(1, "coordinate3a") + number(1, "coordinate3d"), 249);
        ASSERT_GE(std::min(number(1, "coordinate3c"), number(1, "coordinate3d")), 1);
    }
}

TEST_F(DrawAndFill, TheBackgroundCyclesAndFollowsItsChannels)
{
    press(4, "colorbutton");
    EXPECT_EQ(caption(4, "colorbutton"), "?");
    EXPECT_EQ(text(4, "redbox"), host::number_text(host::red_of(swatch(4, "swatch"))));
    press(4, "colorbutton");
    EXPECT_EQ(caption(4, "colorbutton"), "Black");
    type(4, "redbox", "999");
    EXPECT_EQ(view().colour_at(299, 124), host::rgb(255, 0, 0));
    press(4, "colorbutton");
    EXPECT_EQ(swatch(4, "swatch"), white);
}

TEST_F(DrawAndFill, AnswersCallsThatMakeNoSense)
{
    form->call("set_mode", {99, "rect"});
    form->call("group_clear", {0});
    EXPECT_THAT(take_errors(), ElementsAre(11, 11));
    form->call("show_error", {*form});
    EXPECT_EQ(error_boxes(), "No Code/No Status/LineRect");
}

} // namespace
} // namespace tests
