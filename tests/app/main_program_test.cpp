/*
 * Runs the whole program in child processes, as death tests, and compares what they write to the
 * error stream. Each child gets a scratch folder, a preparation that breaks something, and a timer
 * that prints the main window's labels and presses a key. The exit code tells whether app::main
 * ended well.
 */
#include "app/main_program.h"

#include "host/ui/form.h"
#include "tests/support/gtest/host_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

namespace {

namespace fs = std::filesystem;

/// Prints what the main window's labels show.
void print_main_window_and_press_a_key()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(window))
            continue;
        for (const QLabel* label : window->findChildren<QLabel*>())
            std::cerr << label->text().toStdString() << '\n';
        // The key goes to the native window handle, not to the widget.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(window->windowHandle(), &key);
    }
}

/// Each run has a process, and so a main window, of its own. It starts in a folder without a settings table.
[[noreturn]] void run_main(const std::function<void(const tests::ScratchFolder&)>& prepare)
{
    // Declared outside the block because std::_Exit runs no destructors: the folder has to be
    // removed at the closing brace before it.
    bool ended_well = false;
    {
        const tests::ScratchFolder folder;
        for (const auto* name : {"qv_nxl.nxl", "lib"})
            fs::create_symlink(tests::start_folder() / name, folder.path(name));
        fs::create_directory(folder.path("Inis"));
        fs::current_path(folder.root());
        prepare(folder);
        // Queued before app::main is entered, so it fires once an event loop runs.
        QTimer::singleShot(0, print_main_window_and_press_a_key);
        ended_well = app::main();
        std::cerr << "forms: " << ui::open_forms().size() << ", table: " << folder.read("Inis/app.dbf");
    }
    std::_Exit(ended_well ? 0 : 1);
}

class MainProgram : public testing::Test {
    // In this style the child starts the test program afresh instead of going on from a fork,
    // which suits Qt's single application object.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(MainProgram, AStartUpErrorIsWrittenOnTheMainWindow)
{
    // The damaged table must be left as found, hence "nonsense" at the very end.
    EXPECT_EXIT(run_main([](const auto& folder) { folder.write("Inis/app.dbf", "nonsense"); }),
                testing::ExitedWithCode(1),
                "Fatal Start-Up Error - Call Support\n\n\n"
                "Error Number :         15\n"
                "Error Message: The file \"/.*/Inis/app.dbf\" holds no table.\n"
                "Line Number  : [ 0-9]{10}\n"
                "Program      : readCFG\n.*"
                "forms: 0, table: nonsense$");
}

TEST_F(MainProgram, AStartUpErrorNamesTheProgramThatRan)
{
    const auto break_the_library = [](const auto& folder) {
        // Removes only the link. Writing without this would go through it and overwrite the real
        // library.
        fs::remove(folder.path("qv_nxl.nxl"));
        folder.write("qv_nxl.nxl", "nonsense");
    };
    EXPECT_EXIT(run_main(break_the_library), testing::ExitedWithCode(1),
                "Fatal Start-Up Error - Call Support\n\n\n"
                "Error Number :       1691\n.*"
                "Program      : startup\n.*"
                "forms: 0, table: $");
}

TEST_F(MainProgram, ALaterErrorThatNoObjectTakesEndsTheProgramTheSameWay)
{
    // The failing call is queued ahead of the key press, so the error arises inside the event
    // loop, after start-up.
    const auto fail_in_the_event_loop = [](const auto&) { QTimer::singleShot(0, [] { ui::open_form("nosuchform"); }); };
    EXPECT_EXIT(run_main(fail_in_the_event_loop), testing::ExitedWithCode(1), "Error Number :       1001.*forms: 0");
}

} // namespace
