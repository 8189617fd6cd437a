/*
 * Works the form that creates a bitmap and a graphics object, changes their settings and shows the
 * result, by pressing its buttons and reading its boxes. Most steps depend on earlier ones:
 * settings and pixels need both objects, and the buttons are enabled to match the bitmap's state.
 * Failures are read from an error number on the form or from a message box, so the tests also try
 * steps too early and expect a refusal.
 */
#include "host/core/files.h"
#include "tests/sourcetree/drawing_form_test.h"

namespace tests {
namespace {

class BasicTest : public DrawingFormTest {
protected:
    void SetUp() override { open("basictest"); }

    void create_both()
    {
        // The bitmap comes first, then the graphics object.
        press(1, "createbutton");
        press(2, "createbutton");
    }

    std::array<bool, 3> bitmap_buttons() const
    {
        return {enabled(1, "createbutton"), enabled(1, "viewbutton"), enabled(1, "disposebutton")};
    }
};

TEST_F(BasicTest, TheButtonsFollowTheBitmap)
{
    EXPECT_THAT(bitmap_buttons(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(text(1, "handlebox"), "");

    press(1, "createbutton");
    EXPECT_THAT(bitmap_buttons(), testing::ElementsAre(false, true, true));
    EXPECT_EQ(text(1, "errorsbox"), "         0");
    EXPECT_GT(number(1, "handlebox"), 0);
    // The pressed button has just been disabled, so the focus moves to one that can be used. The
    // focus sits on a control inside the button, hence the parent.
    EXPECT_EQ(form->activecontrol()->parent()->name, "viewbutton");

    press(1, "viewbutton");
    EXPECT_EQ(picture(1).width(), 150);
    press(1, "disposebutton");
    EXPECT_THAT(bitmap_buttons(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(number(1, "handlebox"), 0);
    EXPECT_TRUE(picture(1).empty());
    EXPECT_EQ(form->activecontrol()->parent()->name, "createbutton");
}

TEST_F(BasicTest, SettingsReadBackRounded)
{
    // Asking before any object exists has to set the error number, not fail silently.
    press(3, "pagescaleget");
    EXPECT_NE(number(outside, "ceditbox1"), 0) << "there is no graphics object yet";

    create_both();
    const std::tuple<std::string, const char*, double> cases[] = {
        {"compositingmode", "1", 1}, {"compositingquality", "4", 4}, {"interpolationmode", "7", 7},
        {"pagescale", "2.75", 3},    {"pageunit", "6", 6},           {"pixeloffsetmode", "2", 2},
        {"smoothingmode", "4", 4},   {"textcontrast", "12", 12},     {"textrenderinghint", "5", 5}};
    for (const auto& [setting, typed, shown] : cases) {
        SCOPED_TRACE(setting);
        type(3, setting + "input", typed);
        press(3, setting + "set");
        // The object keeps the number as typed, 2.75 for the page scale, while the output box
        // below shows it rounded to 3.
        EXPECT_EQ(form->member("gdigraphics1")->get("gdi_" + setting), host::number_of(typed));
        // A refused -99 sets the error number. The following get must still show the earlier
        // setting and bring the number back to 0.
        type(3, setting + "input", "-99");
        press(3, setting + "set");
        EXPECT_NE(number(outside, "ceditbox1"), 0);
        press(3, setting + "get");
        EXPECT_EQ(text(3, setting + "output"), host::number_text(shown));
        EXPECT_EQ(number(outside, "ceditbox1"), 0);
    }
}

TEST_F(BasicTest, ReadsTheResolutionAndMovesTheOrigin)
{
    create_both();
    type(4, "originxinput", "12");
    type(4, "originyinput", "-5");
    for (const char* button : {"dpixget", "dpiyget", "originset", "originget"})
        press(4, button);
    EXPECT_EQ(number(4, "dpixoutput"), 96);
    EXPECT_EQ(number(4, "dpiyoutput"), 96);
    EXPECT_EQ(number(4, "originxoutput"), 12);
    EXPECT_EQ(number(4, "originyoutput"), -5);
}

TEST_F(BasicTest, AColourTravelsFromTheChannelsIntoThePicture)
{
    constexpr int colour = host::rgb(255, 101, 0);
    // Channels are rounded and held to 0 to 255: 300 becomes 255, 100.6 becomes 101 and -4 becomes
    // 0.
    type(4, "redbox", "300");
    type(4, "greenbox", "100.6");
    type(4, "bluebox", "-4");
    EXPECT_EQ(swatch(4, "swatch"), colour);
    press(4, "objectbutton");
    EXPECT_EQ(swatch(4, "objectswatch"), colour);

    // With the bitmap alone, setting a pixel colour is still refused with a message; the graphics
    // object has to exist too.
    press(1, "createbutton");
    press(4, "pixelbutton");
    EXPECT_THAT(take_boxes(), testing::ElementsAre("Create Objects Before Setting Color"));
    press(2, "createbutton");
    press(4, "pixelbutton");
    EXPECT_EQ(swatch(4, "pixelswatch"), colour);
    press(1, "viewbutton");
    EXPECT_EQ(picture(1).colour_at(149, 149), colour);

    // The path is copied first because clearing makes the form forget it. The file itself stays on
    // disk, and the bitmap lives on, as its buttons show.
    const std::string forgotten = file();
    clear_form();
    EXPECT_EQ(file(), "");
    EXPECT_TRUE(host::file_exists(forgotten));
    EXPECT_TRUE(picture(1).empty());
    EXPECT_EQ(swatch(4, "swatch"), black);
    EXPECT_EQ(swatch(4, "pixelswatch"), colour);
    EXPECT_THAT(bitmap_buttons(), testing::ElementsAre(false, true, true));
}

TEST_F(BasicTest, TheObjectsMayGoInAnyOrder)
{
    const size_t handles = platform::handle_count();
    // Kept in alphabetical order: next_permutation stops after the last arrangement, so starting
    // from the first is what covers all 720. The comparison by string_view orders the names by
    // their text and not by address. The form is not reset between rounds, so objects left from
    // one order meet the next.
    std::array methods{"bitmap_create",   "bitmap_dispose",  "get_dpix",
                       "graphics_create", "graphics_delete", "set_bitmapcolor"};
    do {
        for (const char* method : methods)
            form->call(method);
    } while (std::ranges::next_permutation(methods, std::less<std::string_view>()).found);
    // Calls made too early may leave message boxes, which do not matter here. What counts is that
    // after the release no more handles are open than at the start.
    take_boxes();
    form->release();
    EXPECT_LE(platform::handle_count(), handles);
}

} // namespace
} // namespace tests
