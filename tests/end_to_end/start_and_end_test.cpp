#include "tests/end_to_end/program_test.h"

#include "host/core/files.h"
#include "platform/system/files.h"

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using tests::Area;

class StartAndEnd : public tests::ProgramTest {
protected:
    using ProgramTest::ProgramTest;

    Area stored_placement() const
    {
        return {setting("last1Left"), setting("last1Top"), setting("last1Width"), setting("last1Height")};
    }

    /// Answers where the window then is.
    Area move_main_window() const
    {
        const auto id = std::to_string(main_window().id);
        screen.xdotool({"windowmove", id, "150", "120", "windowsize", id, "900", "500"});
        EXPECT_SOON(main_window().area.width == 900);
        return main_window().area;
    }

    std::optional<std::string> table() const { return host::read_bytes(stage.settings().string()); }

    void expect_start_up_error(const std::function<void()>& dismiss)
    {
        const auto before = table();
        program = stage.start_penwick();
        EXPECT_SOON(shows_something(main_window().area.part({0, 40, 400, 120})));
        EXPECT_EQ(screen.windows().size(), 1);
        activate(main_window());
        dismiss();
        EXPECT_EQ(program->exit_code(), 1);
        EXPECT_EQ(table(), before);
    }
};

TEST_F(StartAndEnd, TheSplashIsCentredAndGoesByItself)
{
    program = stage.start_penwick();
    const auto picture = splash();
    EXPECT_NEAR(picture.area.left + picture.area.width / 2.0, screen.whole.width / 2.0, 30);
    EXPECT_NEAR(picture.area.top + picture.area.height / 2.0, screen.whole.height / 2.0, 30);
    EXPECT_TRUE(main_window().has_icon);
    EXPECT_SOON(!is_open(picture));
    exit_by_menu();
}

TEST_F(StartAndEnd, TheNextStartIsWhereTheLastOneEnded)
{
    start();
    const Area moved = move_main_window();
    exit_by_menu();
    const Area stored = stored_placement();

    start();
    EXPECT_EQ(main_window().area, moved);
    close(main_window());
    EXPECT_EQ(program->exit_code(), 0);
    EXPECT_EQ(stored_placement(), stored);
}

TEST_F(StartAndEnd, TheCloseCommandStoresThePlacementAndTakesTheFormsAlong)
{
    program = stage.start_penwick();
    splash();
    const Area moved = move_main_window();
    close(main_window());
    EXPECT_EQ(program->exit_code(), 0);
    EXPECT_EQ(stored_placement().width, moved.width);
}

TEST_F(StartAndEnd, AMaximisedWindowKeepsThePlacementItStartedWith)
{
    const Area shipped = stored_placement();
    start();
    const Area normal = main_window().area;
    const auto toggle = [this] { screen.double_click(main_window().area.part({200, -12, 100, 4})); };
    move_main_window();
    toggle();
    ASSERT_SOON(main_window().is_maximised);
    exit_by_menu();
    EXPECT_EQ(setting("lastScreenState"), 2);
    EXPECT_EQ(stored_placement(), shipped);

    start();
    ASSERT_SOON(main_window().is_maximised);
    toggle();
    EXPECT_SOON(main_window().area == normal) << main_window().area << " is not " << normal;
    exit_by_menu();
    EXPECT_EQ(setting("lastScreenState"), 0);
}

TEST_F(StartAndEnd, AWindowThatEndedMinimisedStartsSo)
{
    const Area shipped = stored_placement();
    start();
    move_main_window();
    screen.xdotool({"windowminimize", std::to_string(main_window().id)});
    ASSERT_SOON(main_window().is_minimised);
    screen.ask_to_close(main_window());
    EXPECT_EQ(program->exit_code(), 0);
    EXPECT_EQ(setting("lastScreenState"), 1);
    EXPECT_EQ(stored_placement(), shipped);

    ASSERT_SOON(screen.windows().empty());
    program = stage.start_penwick();
    ASSERT_SOON(main_window().is_minimised);
    exit_by_menu();
    EXPECT_EQ(setting("lastScreenState"), 0);
}

TEST_F(StartAndEnd, APlacementOffTheScreenOrNoTableGivesAUsableWindow)
{
    const auto expect_usable_window = [this] {
        start();
        const Area area = main_window().area;
        EXPECT_GE(area.width, 400);
        EXPECT_GE(area.height, 200);
        EXPECT_TRUE(shows_something(area)) << area;
        exit_by_menu();
    };
    set_setting("last1Left", 2'000'000'000);
    set_setting("last1Top", -30'000);
    set_setting("lastScreenState", 7);
    expect_usable_window();

    fs::remove(stage.settings());
    expect_usable_window();
    EXPECT_FALSE(fs::exists(stage.settings()));
}

/// A common laptop screen, smaller than the tests' usual one.
class OnASmallScreen : public StartAndEnd {
protected:
    OnASmallScreen() : StartAndEnd({0, 0, 1280, 720}) {}

    /// As it is to be stored: the frame's top left, and the window's size within.
    static Area placement_of(const tests::XWindow& window)
    {
        return {window.frame.left, window.frame.top, window.area.width, window.area.height};
    }
};

TEST_F(OnASmallScreen, TheShippedPlacementFitsAndAnyOtherIsMadeToFit)
{
    const Area shipped = stored_placement();
    start();
    const auto window = main_window();
    EXPECT_EQ(placement_of(window), shipped);
    const int frame_width = window.frame.width - window.area.width;
    const int frame_height = window.frame.height - window.area.height;
    exit_by_menu();

    // A stored placement, and where the window and its frame then lie.
    const std::pair<Area, Area> placements[] = {
        {{40, 40, 1280, 700}, {0, 0, 1280, 720}},
        {{900, 500, 600, 300},
         {1280 - 600 - frame_width, 720 - 300 - frame_height, 600 + frame_width, 300 + frame_height}},
        {{-60, 30, 500, 300}, {0, 30, 500 + frame_width, 300 + frame_height}},
        {{0, 0, 5000, 3000}, {0, 0, 1280, 720}},
    };
    for (const auto& [stored, expected] : placements) {
        set_setting("last1Left", stored.left);
        set_setting("last1Top", stored.top);
        set_setting("last1Width", stored.width);
        set_setting("last1Height", stored.height);
        start();
        EXPECT_SOON(main_window().frame == expected) << stored << " lies at " << main_window().frame;
        const Area fitted = placement_of(main_window());
        exit_by_menu();
        EXPECT_EQ(stored_placement(), fitted);
    }
}

TEST_F(StartAndEnd, StartedFromElsewhereItFindsItsOwnFolder)
{
    set_setting("last1Width", 777);
    program = stage.start(stage.start_folder() / "penwick", "/");
    splash();
    EXPECT_EQ(main_window().area.width, 777);
    exit_by_menu();
}

TEST_F(StartAndEnd, AMissingLibraryIsAStartUpError)
{
    fs::remove(stage.start_folder() / "qv_nxl.nxl");
    expect_start_up_error([this] { screen.press("space"); });
}

TEST_F(StartAndEnd, ADamagedTableIsAStartUpError)
{
    fs::resize_file(stage.settings(), 200);
    expect_start_up_error([this] { screen.close(main_window()); });
}

TEST_F(StartAndEnd, RowsPastTheCountMakeTheTableDamagedAndKeepIt)
{
    auto bytes = table().value();
    bytes[4] ^= 4; // One bit of the row count: the shipped table's seven rows then count as three.
    ASSERT_TRUE(platform::replace_file(stage.settings().string(), bytes));

    const auto statements = stage.root() / "statements";
    ASSERT_TRUE(platform::replace_file(statements.string(), "readCFG(fname, 'last1Width')\n"
                                                            "writeCFG(fname, 'lastScreenState', '2')\n"
                                                            "writeCFG(fname, 'newKey', 'new')\n"));
    const auto answers = stage.root() / "answers";
    const auto command = fmt::format("cd '{}' && '{}' <'{}' >'{}'", stage.start_folder().string(), PENWICK_CONSOLE,
                                     statements.string(), answers.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(host::read_bytes(answers.string()), "{\"error\":2091}\n{\"error\":2091}\n{\"error\":2091}\n");
    EXPECT_EQ(table(), bytes);

    expect_start_up_error([this] { screen.press("space"); });
}

TEST_F(StartAndEnd, ATableThatCannotBeWrittenIsReportedOnceAtTheEnd)
{
    fs::permissions(stage.settings(), fs::perms::owner_read);
    start();
    const Area text = main_window().area.part({0, 40, 400, 120});
    screen.close(main_window());
    ASSERT_SOON(shows_something(text));
    screen.press("space");
    EXPECT_EQ(program->exit_code(), 1);
}

TEST_F(StartAndEnd, WithoutADisplayItSaysSo)
{
    for (const auto& display : {std::optional<std::string>(), std::optional<std::string>(":32000")}) {
        const tests::ScopedVariable elsewhere("DISPLAY", display);
        program = stage.start_penwick();
        EXPECT_EQ(program->exit_code(), 1);
        EXPECT_THAT(program->output(), HasSubstr("needs a graphical display"));
    }
}

} // namespace
