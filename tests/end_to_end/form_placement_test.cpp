#include "tests/end_to_end/program_test.h"

namespace {

using tests::Area;

using FormPlacement = tests::ProgramTest;

double centre(int start, int length)
{
    return start + length / 2.0;
}

TEST_F(FormPlacement, TheTextFormOpensCentredOnTheScreenAndTheLinesFormOnTheMainWindow)
{
    start();
    const auto id = std::to_string(main_window().id);
    screen.xdotool({"windowmove", id, "380", "250", "windowsize", id, "800", "500"});
    ASSERT_SOON(main_window().area.width == 800 && main_window().frame.left == 380);
    const Area main = main_window().frame;

    const Area text = opened_by([this] { choose('b', 3); }).frame;
    EXPECT_NEAR(centre(text.left, text.width), centre(0, screen.whole.width), 2) << text;
    EXPECT_NEAR(centre(text.top, text.height), centre(0, screen.whole.height), 2) << text;

    const Area lines = opened_by([this] { choose('b', 2); }).frame;
    EXPECT_NEAR(centre(lines.left, lines.width), centre(main.left, main.width), 2) << lines;
    EXPECT_NEAR(centre(lines.top, lines.height), centre(main.top, main.height), 2) << lines;
    exit_by_menu();
}

} // namespace
