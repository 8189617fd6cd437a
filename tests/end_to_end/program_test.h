#pragma once

#include "tests/support/screen/stage_copy.h"
#include "tests/support/screen/x_screen.h"

#include <gmock/gmock.h>

#define EXPECT_SOON(...) EXPECT_TRUE(tests::eventually([&] { return __VA_ARGS__; }))
#define ASSERT_SOON(...) ASSERT_TRUE(tests::eventually([&] { return __VA_ARGS__; }))

namespace tests {

/// The real program on a screen of its own. A helper that waits in vain throws, which fails the test.
class ProgramTest : public testing::Test {
protected:
    static constexpr std::string_view main_title = "Penwick Scripting Program";

    explicit ProgramTest(Area screen_size = XScreen::usual) : screen(stage.root(), screen_size) {}

    void TearDown() override;

    /// Starts the program, clicks the splash away and waits until the main window has the focus.
    void start();
    /// Chooses File > Exit, and expects a good end.
    void exit_by_menu();

    XWindow main_window() const;
    /// Waits for the window that the action opens, and until it has been painted.
    XWindow opened_by(const std::function<void()>& action) const;
    XWindow splash() const;
    void activate(const XWindow& target) const;
    /// Gives the window manager's close command.
    void close(const XWindow& window) const;
    bool is_open(const XWindow& window) const;

    /// Works the menu by its keys. Bars count from 1.
    void choose(char pad, int bar) const;

    /// Whether there is more than a plain surface in the area.
    bool shows_something(Area area) const;

    int setting(std::string_view key) const;
    void set_setting(std::string_view key, int value) const;

    StageCopy stage;
    XScreen screen;
    std::unique_ptr<Process> program;

private:
    XWindow wait_for_window(std::string_view what, const std::function<bool(const XWindow&)>& matches) const;
};

} // namespace tests
