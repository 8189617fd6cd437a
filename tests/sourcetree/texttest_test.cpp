/*
 * Drives one form through its five pages as a user would and checks what it draws against what it
 * reports. Pages 1 to 3 hold the font, the format and the box, page 4 the text and its
 * measurements, page 5 the drawing. A test sets fields, presses the button that measures or draws,
 * and then reads numbers from page 4 or pixels from page 5. Those readings are of the last run, so
 * a changed setting shows only after another press.
 */
#include "host/core/files.h"
#include "host/core/registry.h"
#include "tests/sourcetree/drawing_form_test.h"

#include <set>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class TextTest : public DrawingFormTest {
protected:
    void SetUp() override
    {
        // The pixel tolerances in the tests depend on the shapes of the letters, so each test
        // starts from the same font.
        open("texttest");
        list(1, "ccombotype01").enter("Liberation Sans");
    }

    ui::ComboBox& list(int page, std::string_view name) const
    {
        return find<quorframe::ccombotype0>(page, name).combo1;
    }
    void tick(int page, std::string_view name, bool ticked) const
    {
        find<quorframe::ccheckbox>(page, name).Check1.enter(ticked);
    }
    void set_text(const std::string& text) const { find<quorframe::ceditbox>(4, "ceditbox1").Edit1.enter(text); }

    // The presses toggle the ticks, so a second call in one test would switch the box off again.
    // They come before the typing because the size fields are disabled while ccheckbox1 is off.
    void use_centred_box(const char* height, const char* width) const
    {
        press(3, "ccheckbox1");
        press(3, "ccheckbox2");
        type(3, "ceditbox1", height);
        type(3, "ceditbox2", width);
    }

    // Draws anew at each call, while picture(5) alone reads the last drawing again. When drawing
    // fails, the earlier picture is still there.
    const ui::Picture& view() const
    {
        press(5, "ccmndbtn1");
        return picture(5);
    }

    // Only reads page 4, so a measuring must have gone before. Note the order: ceditbox5 is the
    // width and comes ahead of ceditbox4, the height.
    ui::Rect measured() const
    {
        const auto result = [this](const char* name) { return host::whole(number(4, name)); };
        return {result("ceditbox2"), result("ceditbox3"), result("ceditbox5"), result("ceditbox4")};
    }

    std::string style_picture(std::string_view name) const
    {
        return find<quorframe::ccmndbtn>(1, name).Command1.picture;
    }
};

TEST_F(TextTest, DrawingAndMeasuringAgreeForEveryFormat)
{
    set_text("Hg quickly jumps over the lazy dog, and back\r\nagain Hg");
    list(1, "ccombotype02").enter("20");
    use_centred_box("110", "260");
    // One number holds all four settings, 720 combinations in all. For example, 437 = 1 * 240 + 2
    // * 80 + 2 * 16 + 5 gives horizontal 1, vertical 2, trimming 2 and flags 5.
    for (int format = 0; format < 3 * 3 * 5 * 16; ++format) {
        const int flags = format % 16, trimming = format / 16 % 5, vertical = format / 80 % 3,
                  horizontal = format / 240;
        SCOPED_TRACE(testing::PrintToString(std::array{horizontal, vertical, trimming, flags}));
        list(2, "ccombotype01").choose(horizontal + 1);
        list(2, "ccombotype02").choose(vertical + 1);
        list(2, "ccombotype03").choose(trimming + 1);
        // Bit 0 goes to ccheckbox1 and bit 3 to ccheckbox4, so flags 5 ticks the first and the
        // third.
        for (int box = 0; box < 4; ++box)
            tick(2, "ccheckbox" + std::to_string(box + 1), (flags >> box & 1) != 0);
        // Both run on the same settings, so the numbers of the one can be held against the pixels
        // of the other.
        form->call("measuretext");
        form->call("view_results");

        // The measured box has a sixth of an em at its sides, and the font's room above and below the letters.
        const ui::Rect box = measured(), ink = ink_of(picture(5));
        const bool wraps = (flags & 4) != 0, counts_spaces = (flags & 8) != 0, clips = (flags & 2) != 0;
        // A counted space at the end of a line widens the box but leaves no ink, hence the greater
        // allowance.
        const int slack = counts_spaces ? 12 : 7;
        // The line break in the text makes two lines, and wrapping at a width of 260 adds a third.
        ASSERT_EQ(number(4, "ceditbox7"), wraps ? 3 : 2);
        ASSERT_NEAR(ink.top, box.top + 3, 3);
        ASSERT_NEAR(ink.top + ink.height, box.top + box.height - 2, 3);
        if (!wraps && !clips && trimming == 0)
            continue; // The first line runs out of the box.
        ASSERT_THAT(ink.left - box.left, testing::AllOf(testing::Ge(0), testing::Le(slack)));
        ASSERT_THAT(box.left + box.width - ink.left - ink.width, testing::AllOf(testing::Ge(0), testing::Le(slack)));
    }
}

TEST_F(TextTest, EachChoiceMovesTheTextAsItSays)
{
    // The three spaces at the end matter: they count among the five characters reported below, and
    // they change the width once ccheckbox4 is switched.
    type(4, "ceditbox1", "Hg   ");
    press(4, "ccmndbtn1");
    const ui::Rect start = measured();
    const ui::Image& image = find<quorframe::ccimage>(5, "ccimage1").Image1;
    EXPECT_EQ(start.left, 0);
    EXPECT_NEAR(start.top + start.height / 2.0, image.height / 2.0, 1);
    EXPECT_EQ(text(4, "ceditbox6"), "         5");
    // Measuring alone makes no picture file.
    EXPECT_EQ(file(), "");

    click_item(reach<quorframe::ccombotype0>(2, "ccombotype01").combo1, 3);
    click_item(list(2, "ccombotype02"), 1);
    press(2, "ccheckbox4");
    press(4, "ccmndbtn1");
    EXPECT_EQ(measured().top, 0);
    EXPECT_NEAR(measured().left + measured().width, image.width, 1);
    // Switching ccheckbox4 here takes the spaces at the end out of the width, about 10 pixels for
    // the three.
    EXPECT_NEAR(measured().width, start.width - 10, 1) << "three spaces";

    // Words that name no alignment bring back the first placing, at the left and centred
    // vertically. The size of 120 is ten times the initial 12, and so the height grows tenfold.
    type(2, "ccombotype01", "sideways");
    type(2, "ccombotype02", "upwards");
    type(1, "ccombotype02", "120");
    press(4, "ccmndbtn1");
    EXPECT_EQ(measured().left, 0);
    EXPECT_NEAR(measured().top + measured().height / 2.0, image.height / 2.0, 1);
    EXPECT_NEAR(measured().height, 10 * start.height, 10);
}

TEST_F(TextTest, TheBoxIsDrawnOnlyByEnabledTicks)
{
    constexpr int red = host::rgb(255, 0, 0);
    use_centred_box("40", "100");
    EXPECT_FALSE(enabled(3, "ceditbox3") || enabled(3, "clabel4") || enabled(3, "ceditbox5")
                 || enabled(3, "ccmndbtn2"));
    press(3, "ccheckbox3");
    type(3, "ceditbox5", "1");
    type(3, "ceditbox6", "256");
    // The declarators are evaluated in order, so view() has drawn before picture(5) is asked for
    // its height.
    const int left = (view().width() - 100) / 2, top = (picture(5).height() - 40) / 2;
    // The outline has a pixel at both ends of its 100 by 40, which makes 101 by 41. No text is
    // set, so the box is the only ink.
    EXPECT_THAT(numbers_of(ink_of(picture(5))), ElementsAre(left, top, 101, 41));
    EXPECT_EQ(picture(5).colour_at(left + 5, top + 5), white);

    // With centring switched off, the typed position 7, 9 counts instead.
    press(3, "ccheckbox2");
    type(3, "ceditbox3", "7");
    type(3, "ceditbox4", "9");
    press(3, "ccheckbox5");
    EXPECT_THAT(numbers_of(ink_of(view())), ElementsAre(7, 9, 101, 41));
    // The point 20, 20 lies inside the box that starts at 7, 9, so it shows the filling and not
    // the outline.
    EXPECT_EQ(picture(5).colour_at(20, 20), red);

    // Switching off the box itself also disables the fields and ticks that depend on it, and
    // nothing is drawn although their values remain.
    press(3, "ccheckbox1");
    EXPECT_FALSE(enabled(3, "ceditbox1") || enabled(3, "ceditbox3") || enabled(3, "ccheckbox3")
                 || enabled(3, "ccheckbox5"));
    EXPECT_EQ(ink_of(view()).width, 0);
}

TEST_F(TextTest, AFailureKeepsTheResultsAndReleasesEverything)
{
    const size_t handles = platform::handle_count();
    set_text("Hg");
    // Keeps the numbers and not the picture, to compare them after the failed drawing.
    const auto drawn = numbers_of(ink_of(view()));

    type(1, "ccombotype02", "0");
    EXPECT_EQ(numbers_of(ink_of(view())), drawn);
    EXPECT_THAT(error_boxes(), EndsWith("/gdifonts_font1"));
    EXPECT_EQ(platform::handle_count(), handles);

    use_centred_box("0", "100");
    press(4, "ccmndbtn1");
    // The bad height is told in a message box, which has to be taken here or TearDown fails the
    // test. The error fields stay empty, which error_boxes() shows as two bare slashes.
    EXPECT_THAT(take_boxes(), ElementsAre("Coordinate (Height or Width) Error"));
    EXPECT_EQ(error_boxes(), "//");
    EXPECT_EQ(text(4, "ceditbox2"), "");
}

TEST_F(TextTest, AnUnknownFontIsReportedWhenItsNameIsComplete)
{
    press(1, "boldbutton");
    type(1, "ccombotype01", "No Such Font");
    // While the name is being typed, the failure shows only in the error fields and the disabled
    // buttons. The message waits for Return, so half a name does not interrupt the user.
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
    EXPECT_THAT(error_boxes(), EndsWith("/14/gdifonts_fontfamily1"));
    EXPECT_THAT(style_picture("boldbutton"), EndsWith("\\Images\\BoldButtonDisabled.bmp"));
    press_key(*form, "Return");
    EXPECT_THAT(take_boxes(), ElementsAre("Trouble Creating Font No Such Font"));

    press(1, "italicbutton");
    type(1, "ccombotype01", "times new roman");
    EXPECT_EQ(error_boxes(), "//");
    EXPECT_THAT(style_picture("italicbutton"), EndsWith("ItalicButtonClicked.bmp"));
    EXPECT_TRUE(host::file_exists(style_picture("italicbutton")));
    // Bold was pressed before the unknown name disabled its button, and the choice has outlasted
    // that.
    hover(reach(1, "boldbutton"));
    EXPECT_EQ(host::status_text(), "Font Style Bold Selected");
    EXPECT_EQ(*form->get("fontbuttonstatus").array()->find(3, 2), "release");
}

TEST_F(TextTest, TheStyleButtonsFollowWhatCodeWritesToTheForm)
{
    host::variable("f") = *form;
    // The call comes last because it brings the buttons in line with the two values written before
    // it.
    for (const char* statement :
         {R"(f.fontbuttonstatus[2, 2] = "select")", R"(f.cwd = "C:\elsewhere")", "f.font_setbuttonsfromfont()"})
        host::execute(statement);
    EXPECT_EQ(style_picture("italicbutton"), R"(C:\elsewhere\Images\ItalicButtonClicked.bmp)");

    form->set("fontbuttonstatus", host::Array(1));
    // Takes the host error that the unsuitable array raises. The two subscripts used at the end of
    // the test still work, so that array has not replaced the old one.
    EXPECT_THAT(take_errors(), ElementsAre(11));

    list(1, "ccombotype01").set_value("No Such Font");
    form->call("font_setbuttonsfromfont");
    EXPECT_THAT(take_boxes(), ElementsAre("Trouble Creating Font No Such Font"));
    EXPECT_EQ(host::execute("f.fontbuttonstatus[2, 1]"), "disabled");
}

TEST_F(TextTest, OnlyBoldAndItalicCombine)
{
    set_text("Hi there");
    // Answers the bytes of the file drawn with the given styles. The second round of presses
    // switches them off again, so they do not carry over into the next call.
    const auto look = [this](std::initializer_list<const char*> switched) {
        for (const char* style : switched)
            press(1, std::string(style) + "button");
        view();
        for (const char* style : switched)
            press(1, std::string(style) + "button");
        return host::read_bytes(file()).value();
    };
    const std::set looks{look({}),
                         look({"bold"}),
                         look({"italic"}),
                         look({"bold", "italic"}),
                         look({"underline"}),
                         look({"strikethrough"})};
    // Equal drawings would fall together in the set, so six entries mean that no two of these
    // looks are alike.
    EXPECT_EQ(looks.size(), 6);
    // Styles that do not combine leave one of the two: underline wins over strikethrough, and
    // italic over underline.
    EXPECT_TRUE(look({"underline", "strikethrough"}) == look({"underline"}));
    EXPECT_TRUE(look({"underline", "italic"}) == look({"italic"}));

    const std::string bold = look({"bold"});
    // A disabled button ignores presses, so asking for bold and italic now gives the same file as
    // bold alone.
    form->call("fontbutton", {"italic", "disable"});
    EXPECT_TRUE(look({"bold", "italic"}) == bold);
}

TEST_F(TextTest, ColoursComeFromTheCycleAndThePickerUntilTheFormIsCleared)
{
    constexpr int teal = host::rgb(0, 128, 130);
    for (const char* next : {"White", "Random"}) {
        press(1, "ccmndbtn1");
        EXPECT_EQ(caption(1, "ccmndbtn1"), next);
    }
    // The picker answers teal at the first press and no choice at the second, which must leave
    // teal in place.
    user.colours = {teal, -1};
    press(1, "ccmndbtn2");
    press(1, "ccmndbtn2");
    EXPECT_EQ(text(1, "ceditbox3"), "130");
    // U+2588 is a solid block, so the middle of its ink is sure to have the text's colour and no
    // blended edge.
    set_text("\u2588");
    list(1, "ccombotype02").enter("72");
    press(5, "ccmndbtn8");
    // Read from the swatch after the press, since ink_of() has to know which colour is not ink.
    const int background = swatch(5, "ceditbox10");
    const ui::Rect block = ink_of(view(), background);
    EXPECT_EQ(picture(5).colour_at(block.left + block.width / 2, block.top + block.height / 2), teal);

    press(2, "ccmndbtn3");
    EXPECT_EQ(caption(2, "ccmndbtn3"), "Vertical");
    clear_form();
    EXPECT_EQ(swatch(1, "ceditbox4"), black);
    EXPECT_EQ(caption(1, "ccmndbtn1"), "Black");
    EXPECT_EQ(list(1, "ccombotype02").value(), "12");
    EXPECT_EQ(caption(2, "ccmndbtn3"), "Horizontal");
    EXPECT_EQ(text(4, "ceditbox1"), "");
    EXPECT_EQ(swatch(5, "ceditbox10"), white);
    EXPECT_EQ(caption(5, "ccmndbtn8"), "?");
    EXPECT_TRUE(picture(5).empty());
}

/// The fonts are read once in a process, so this takes a console of its own.
TEST_F(TextTest, StaysOpenAndSaysSoWhenNoFontIsInstalled)
{
    // The console started below inherits this variable, so it must stay set until std::system()
    // returns.
    const ScopedVariable no_fonts("FONTCONFIG_FILE", scratch.write("fonts.conf", "<fontconfig/>"));
    // Each of the eight statements gives one line of answers. ceditbox3 is read twice, as the
    // failed drawing replaces the error that opening the form left there.
    const std::string statements = scratch.write("statements", R"(f = open_form("texttest")
f.ceditbox3.value
f.qvpageset1.Pageframe1.Page1.ccombotype02.combo1.listcount
f.fontbutton("bold", "switch")
f.form_clear()
f.view_results()
f.ceditbox3.value
f.release()
)");
    const std::string command = "'" PENWICK_CONSOLE "' <'" + statements + "' >'" + scratch.path("answers") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(scratch.read("answers"), "true\n\"gdiinstalledfonts1\"\n0\ntrue\ntrue\ntrue\n\"gdifonts_font1\"\ntrue\n");
}

} // namespace
} // namespace tests
