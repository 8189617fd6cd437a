#include "tests/end_to_end/program_test.h"

namespace {

using testing::HasSubstr;

using Menu = tests::ProgramTest;

TEST_F(Menu, F1AndTheBarShowTheHelp)
{
    start();
    activate(main_window());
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
