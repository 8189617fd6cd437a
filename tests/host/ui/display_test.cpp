// What the controls look like.

#include "tests/host/ui/form_test.h"

#include <QBuffer>
#include <QImage>

#include <climits>

namespace tests {
namespace {

using namespace ui;

constexpr int red = host::rgb(255, 0, 0);
constexpr int blue = host::rgb(0, 0, 255);
constexpr int white = host::rgb(255, 255, 255);

using DisplayTest = FormTest;

/// A picture file: white, but for one rectangle.
std::string picture_file(QSize size, QRect marked, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QRect's right and bottom are the last pixels inside it, hence <= in both loops.
    for (int y = marked.top(); y <= marked.bottom(); ++y) {
        for (int x = marked.left(); x <= marked.right(); ++x)
            image.setPixelColor(x, y, colour);
    }
    QBuffer file;
    // PNG loses nothing, so the tests can compare colours exactly.
    image.save(&file, "PNG");
    return file.data().toStdString();
}

TEST_F(DisplayTest, ASwatchShowsItsColourEvenWhenDisabled)
{
    // The point (40, 22) lies inside the swatch at both heights.
    for (const int height : {26, 100}) {
        auto& swatch = add<EditBox>("swatch" + std::to_string(height), {10, 10, 60, height});
        for (const bool enabled : {true, false}) {
            swatch.enabled = enabled;
            for (const int colour : {red, white}) {
                swatch.backcolor = colour;
                EXPECT_EQ(colour_at(40, 22), colour) << height << enabled;
            }
        }
    }
}

TEST_F(DisplayTest, MembersLieInTheOrderOfTheirAdditionWheneverTheyAppear)
{
    auto& box = add<Container>("box", {10, 10, 50, 50});
    auto& under = add<Shape>("under", {5, 5, 500, 30}, &box);
    auto& over = add<Shape>("over", {5, 5, 20, 20}, &box);
    auto& flat = add<Shape>("flat", {0, 0, 50, 0}, &box);
    under.backcolor = red;
    over.backcolor = blue;
    // Hidden until both shapes exist, so that it first appears after "over". It must still come up
    // beneath it.
    under.visible = false;
    EXPECT_EQ(colour_at(50, 25), theme::face);

    under.visible = true;
    EXPECT_EQ(colour_at(25, 25), blue);
    EXPECT_EQ(colour_at(50, 25), red);
    // The box ends at x = 59, so the 500 pixels of "under" are cut off there.
    EXPECT_EQ(colour_at(70, 25), theme::face);
    // A shape without height gets no widget at all.
    EXPECT_EQ(widget_of(flat), nullptr);
}

TEST_F(DisplayTest, AReducedPageKeepsEveryThinLine)
{
    auto& image = add<Image>("image", {});
    image.stretch = Stretch::stretch;
    // Ten source rows shrink into one. A scaler that took every tenth row would miss the line at
    // nine of these ten positions, so each is tried.
    for (int line = 100; line < 110; ++line) {
        image.set_pictureval(picture_file({1000, 1000}, {0, line, 1000, 1}, Qt::black));
        image.move({0, 0, 100, 100});
        const Picture shot = screenshot(form);
        int darkest = 255;
        for (int y = 5; y < 15; ++y)
            darkest = std::min(darkest, host::red_of(shot.colour_at(50, y)));
        // Averaging one black row with nine white ones gives about 230. The limit of 245 leaves
        // room for other ways of smoothing.
        EXPECT_LT(darkest, 245) << line;
    }
}

TEST_F(DisplayTest, AnImageMayBeLargerThanAnyWidget)
{
    auto& image = add<Image>("image", {});
    image.set_pictureval(picture_file({1000, 1000}, {500, 500, 500, 500}, Qt::red));
    image.stretch = Stretch::stretch;
    // Qt limits a widget to 16,777,215 pixels a side, and the last size here is 100,000,000. The
    // picture's centre stays at (300, 200), where its red quarter begins, so the three points
    // around it test position and scale at once.
    for (const int half : {500, 20'000, 50'000'000}) {
        image.move({300 - half, 200 - half, 2 * half, 2 * half});
        EXPECT_EQ(colour_at(303, 203), red) << half;
        EXPECT_EQ(colour_at(297, 203), white) << half;
        EXPECT_EQ(colour_at(303, 197), white) << half;
    }
}

TEST_F(DisplayTest, TheFarEndOfAVeryLongPictureShows)
{
    auto& image = add<Image>("image", {});
    image.set_pictureval(picture_file({20, 70'000}, {0, 69'990, 20, 10}, Qt::red));
    image.stretch = Stretch::stretch;
    // Doubled in size, the red end covers rows 139,980 to 139,999 of the image. With the top at
    // -139,900 these are rows 80 to 99 of the form.
    image.move({0, 100 - 140'000, 40, 140'000});
    EXPECT_EQ(colour_at(20, 90), red);
    EXPECT_EQ(colour_at(20, 70), white);
}

TEST_F(DisplayTest, AnImageClipsOrKeepsItsProportions)
{
    auto& image = add<Image>("image", {});
    image.set_pictureval(picture_file({100, 50}, {0, 0, 100, 50}, Qt::red));
    // Unstretched, the picture keeps its 100 by 50 pixels, so (99, 49) is its last one.
    image.move({0, 0, 200, 200});
    EXPECT_EQ(colour_at(99, 49), red);
    EXPECT_EQ(colour_at(100, 49), theme::face);
    // The scale is the smaller of 200 / 100 and 200 / 50, which gives 200 by 100 pixels from the
    // top left corner.
    image.stretch = Stretch::isometric;
    EXPECT_EQ(colour_at(199, 99), red);
    EXPECT_EQ(colour_at(199, 100), theme::face);
}

TEST_F(DisplayTest, AButtonThatItsPictureFillsShowsNothingElse)
{
    auto& button = add<CommandButton>("button", {10, 10, 16, 16});
    button.picture = scratch.write("up.bmp", picture_file({16, 16}, {0, 0, 16, 16}, Qt::red));
    button.downpicture = scratch.write("down.bmp", picture_file({16, 16}, {0, 0, 16, 16}, Qt::blue));
    // A frame or a margin would show at the corners, so these are the points to look at.
    EXPECT_EQ(colour_at(10, 10), red);
    press_mouse(form, {15, 15});
    EXPECT_EQ(colour_at(25, 25), blue);
    release_mouse(form, {15, 15});
    EXPECT_EQ(colour_at(25, 25), red);
}

TEST_F(DisplayTest, AnAmpersandIsLiteralAndALabelCanFitItsCaption)
{
    auto& label = add<Label>("label", {10, 10, 5, 5});
    auto& button = add<CommandButton>("button", {10, 50, 80, 26});
    label.autosize = true;
    label.caption = "RD";
    // The width follows the caption only once the pending events have run.
    settle();
    const int plain_width = label.width;
    label.caption = button.caption = "R&D";
    settle();
    // If the ampersand were taken as a shortcut mark, the label would show "RD" and be no wider
    // than before.
    EXPECT_GT(label.width, plain_width);
    EXPECT_GT(plain_width, 5);
    // Qt makes a shortcut of an ampersand in a button's text, here Alt+D, unless it is escaped.
    EXPECT_FALSE(widget_of(button)->property("shortcut").value<QKeySequence>().count());
}

TEST_F(DisplayTest, NoNumberInAPropertyBreaksAView)
{
    for (const auto* kind : {"checkbox", "combobox", "commandbutton", "commandgroup", "container", "editbox", "image",
                             "label", "listbox", "optiongroup", "pageframe", "shape", "spinner", "textbox"}) {
        auto& control = static_cast<Control&>(*form.add_by_class(kind, kind));
        for (const auto* property : {"left", "top", "width", "height", "fontsize", "margin", "borderwidth", "alignment",
                                     "borderstyle", "fillstyle", "curvature", "backcolor", "maxlength", "selstart"}) {
            if (!control.has_property(property))
                continue;
            const host::Value usual = control.get(property);
            for (const int number : {INT_MIN, -1, 0, INT_MAX}) {
                control.set(property, number);
                // Taking the picture forces layout and painting with the extreme value. The form
                // itself must keep its width.
                EXPECT_EQ(screenshot(form).width(), 600);
            }
            // Put back so that each property is tried with the others at their usual values.
            control.set(property, usual);
        }
        // Hidden so that it does not cover the controls that follow.
        control.visible = false;
    }
}

} // namespace
} // namespace tests
