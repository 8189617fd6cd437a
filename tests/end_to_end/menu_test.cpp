#include "tests/end_to_end/program_test.h"

namespace {

using testing::HasSubstr;

using Menu = tests::ProgramTest;

TEST_F(Menu, EveryChoiceOpensANewCopyOfItsForm)
{
    const std::tuple<char, int, std::string_view> bars[] = {
        {'b', 1, "Basic Tests Of The Graphics Object"},
        {'b', 2, "Test For Lines, Rectangles And Fills"},
        {'b', 3, "Test For Text Drawing And Measuring"},
        {'h', 2, "About Penwick"},
        {'s', 1, "Test Scripting Engine"},
        {'s', 1, "Test Scripting Engine"},
    };
    start();
    choose('s', 2); // has no action
    for (const auto& [pad, bar, title] : bars)
        EXPECT_EQ(opened_by([this, pad = pad, bar = bar] { choose(pad, bar); }).title, title);
    EXPECT_EQ(screen.windows().size(), 1 + std::size(bars));
    exit_by_menu();
}

TEST_F(Menu, F1WorksFromAForm)
{
    start();
    opened_by([this] { choose('s', 1); });
    EXPECT_THAT(opened_by([this] { screen.press("F1"); }).title, HasSubstr("Help"));
    exit_by_menu();
}

TEST_F(Menu, TheAccessKeysOpenTheirPadsFromEveryWindow)
{
    const auto choose_first_bar = [this](const tests::XWindow& window, char pad) {
        activate(window);
        screen.press(std::string("alt+") + pad);
        ASSERT_SOON(screen.shows_popup());
        screen.press("Return");
    };
    start();
    // Its first button has the focus, and would take the Return for itself.
    const auto form = opened_by([this] { choose('b', 1); });
    EXPECT_EQ(opened_by([&] { choose_first_bar(form, 'b'); }).title, form.title);
    EXPECT_EQ(opened_by([&] { choose_first_bar(form, 's'); }).title, "Test Scripting Engine");
    const auto help = opened_by([&] { choose_first_bar(form, 'h'); });
    EXPECT_THAT(help.title, HasSubstr("Help"));
    choose_first_bar(help, 'f');
    EXPECT_EQ(program->exit_code(), 0);
}

TEST_F(Menu, F1AndTheBarShowTheHelp)
{
    start();
    const auto help = opened_by([this] { screen.press("F1"); });
    EXPECT_THAT(help.title, HasSubstr("Help"));
    close(help);
    EXPECT_EQ(opened_by([this] { choose('h', 1); }).title, help.title);
    exit_by_menu();
}

TEST_F(Menu, AMissingHelpFileGivesAMessageAndTheProgramGoesOn)
{
    std::filesystem::remove(stage.start_folder() / "penwick.chm");
    start();
    const auto box = opened_by([this] { choose('h', 1); });
    EXPECT_LT(box.area.height, 200);
    screen.press("Return");
    EXPECT_SOON(!is_open(box));
    exit_by_menu();
}

} // namespace
