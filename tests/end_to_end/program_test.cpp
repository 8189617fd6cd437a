#include "tests/end_to_end/program_test.h"

#include "app/configuration.h"
#include "host/core/value_text.h"

#include <algorithm>

namespace tests {

namespace {

void await(std::string_view what, const std::function<bool()>& condition)
{
    if (!eventually(condition))
        throw std::runtime_error("Waited in vain for " + std::string(what));
}

bool contains(const std::vector<XWindow>& windows, const XWindow& window)
{
    return std::ranges::find(windows, window.id, &XWindow::id) != windows.end();
}

} // namespace

void ProgramTest::TearDown()
{
    if (!HasFailure() || !program)
        return;
    std::cout << "The program wrote:\n" << program->output() << "The screen shows:\n";
    for (const auto& window : screen.windows())
        std::cout << "  " << window.title << ", " << window.area << '\n';
}

void ProgramTest::start()
{
    if (program)
        screen.restart_window_manager();
    program = stage.start_penwick();
    const auto picture = splash();
    screen.click(picture.area);
    await("the splash to close", [&] { return !is_open(picture); });
    activate(main_window());
}

void ProgramTest::exit_by_menu()
{
    choose('f', 1);
    EXPECT_EQ(program->exit_code(), 0);
    await("the windows to go", [&] { return screen.windows().empty(); });
}

XWindow ProgramTest::wait_for_window(std::string_view what, const std::function<bool(const XWindow&)>& matches) const
{
    XWindow found;
    await(what, [&] {
        if (program->has_ended())
            throw std::runtime_error("The program ended while the test waited for " + std::string(what));
        for (const auto& window : screen.windows())
            found = matches(window) ? window : found;
        return found.id != 0;
    });
    return found;
}

XWindow ProgramTest::main_window() const
{
    return wait_for_window("the main window", [](const XWindow& window) { return window.title == main_title; });
}

XWindow ProgramTest::splash() const
{
    return wait_for_window("the splash", [this](const XWindow& window) {
        return window.title != main_title && !window.has_title_bar && shows_something(window.area);
    });
}

XWindow ProgramTest::opened_by(const std::function<void()>& action) const
{
    const auto before = screen.windows();
    action();
    return wait_for_window("a new window", [&](const XWindow& window) {
        return !contains(before, window) && window.is_active && shows_something(window.area);
    });
}

void ProgramTest::activate(const XWindow& target) const
{
    screen.xdotool({"windowactivate", std::to_string(target.id)});
    wait_for_window("the focus", [&](const XWindow& window) { return window.id == target.id && window.is_active; });
}

void ProgramTest::close(const XWindow& window) const
{
    screen.close(window);
    await("the window to close", [&] { return !is_open(window); });
}

bool ProgramTest::is_open(const XWindow& window) const
{
    return contains(screen.windows(), window);
}

void ProgramTest::choose(char pad, int bar) const
{
    const auto press_access_key = [&] {
        activate(main_window());
        screen.press(std::string("alt+") + pad);
    };
    press_access_key();
    await("the menu to open", [&] {
        // A window that has only just opened may still take the focus, and the key with it.
        if (!screen.shows_popup() && !main_window().is_active)
            press_access_key();
        return screen.shows_popup();
    });
    while (--bar > 0)
        screen.press("Down");
    screen.press("Return");
    await("the menu to close", [&] { return !screen.shows_popup(); });
}

bool ProgramTest::shows_something(Area area) const
{
    const auto pixels = screen.pixels(area);
    return std::ranges::adjacent_find(pixels, std::not_equal_to()) != pixels.end();
}

int ProgramTest::setting(std::string_view key) const
{
    return host::whole(host::number_of(app::readCFG(stage.settings().string(), key)));
}

void ProgramTest::set_setting(std::string_view key, int value) const
{
    app::writeCFG(stage.settings().string(), key, host::number_text(value));
}

} // namespace tests
