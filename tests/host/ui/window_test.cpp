// Forms as windows, the main window, the dialogs and the help.

#include "host/ui/application.h"
#include "host/ui/main_window.h"
#include "host/ui/qt/dialogs.h"
#include "host/ui/qt/help_viewer.h"
#include "host/ui/qt/main_view.h"
#include "platform/gdi/graphics.h"
#include "platform/gdi/objects.h"
#include "platform/system/paths.h"
#include "tests/host/ui/form_test.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace tests {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::HasSubstr;

class WindowTest : public FormTest {
protected:
    void TearDown() override
    {
        release_all_forms();
        destroy_help_viewer();
        MainView::destroy();
        FormTest::TearDown();
    }

    /// Has the work done once the call that follows waits for the user.
    static void meanwhile(const std::function<void()>& work)
    {
        QTimer::singleShot(0, [work] {
            settle();
            work();
        });
    }

    template<class Widget>
    static Widget* shown()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<Widget*>(widget) && widget->isVisible())
                return static_cast<Widget*>(widget);
        }
        return nullptr;
    }

    Dialogs dialogs;
};

TEST_F(WindowTest, AFormIsCentredOrKeptOnTheScreenAndClosingReleasesIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto centred = host::create<Form>();
    centred->autocenter = true;
    centred->show();
    EXPECT_NEAR(centred->left, (screen.width() - centred->width) / 2.0, 3);

    const auto astray = host::create<Form>();
    astray->move({9000, -9000, 200, 100});
    astray->show();
    EXPECT_NEAR(astray->left, screen.width() - 200, 3);
    EXPECT_NEAR(astray->top, 0, 3);

    close_window(*astray);
    EXPECT_TRUE(astray->is_released());
    EXPECT_FALSE(centred->is_released());
}

TEST_F(WindowTest, GraphicsFromAWindowDrawOnItUntilItCloses)
{
    form.caption = "Canvas";
    add<Label>("label", {0, 0, 100, 100});
    settle();
    const int window = host::desktop().top_window();
    EXPECT_EQ(host::desktop().window_title(window), "Canvas");
    EXPECT_NE(host::desktop().main_window(), window);
    EXPECT_EQ(form.hwnd(), window);

    const auto graphics = gdi::create_graphics_from_window(window);
    ASSERT_EQ(gdi::clear(graphics.value, 0xFFFF0000), GDIPLUS_Status_OK);
    EXPECT_EQ(colour_at(50, 50), host::rgb(255, 0, 0));
    form.release();
    EXPECT_EQ(gdi::clear(graphics.value, 0), GDIPLUS_Status_WrongState);
    gdi::destroy(gdi::Kind::graphics, graphics.value);
}

TEST_F(WindowTest, APlacementReadsBackOrBecomesAUsableOne)
{
    const auto placed = [](Rect wanted) {
        main_window::set_placement(wanted);
        settle();
        const Rect got = main_window::placement();
        return QRect(got.left, got.top, got.width, got.height);
    };
    EXPECT_EQ(placed({30, 40, 500, 300}), QRect(30, 40, 500, 300));
    main_window::show();
    EXPECT_EQ(placed({50, 60, 520, 320}), QRect(50, 60, 520, 320));
    for (const Rect bad :
         {Rect{}, Rect{0, 0, 1, 1}, Rect{-9000, 90000, 500, 300}, Rect{INT_MAX, INT_MIN, INT_MAX, 9}}) {
        const QRect got = placed(bad);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(got));
        EXPECT_GE(got.width(), 300);
    }
    for (const auto state : {WindowState::maximised, WindowState::minimised, WindowState::normal}) {
        main_window::set_state(state);
        settle();
        EXPECT_EQ(main_window::state(), state);
    }
}

TEST_F(WindowTest, AHotKeyWorksFromAFormAndAMenuBarEndsTheLoop)
{
    main_window::set_menu(
        {{"File", 'F', {{"Exit", clear_events}, {"Nothing"}}}, {"Help", 'H', {{"Topics", logger("help"), "F1"}}}});
    main_window::show();
    press_key(form, "F1");
    EXPECT_THAT(take_log(), ElementsAre("help"));

    MainView::the().activateWindow();
    settle();
    meanwhile([] {
        QTest::keyClick(MainView::the().windowHandle(), Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(MainView::the().windowHandle(), Qt::Key_Return);
    });
    read_events();
}

TEST_F(WindowTest, TheMainWindowShowsTheStatusAndWaitsForAKeyInFrontOfTheForms)
{
    main_window::write_lines({"<b>Trouble", "", "More"});
    host::set_status_text("Busy & <i>well");
    settle();
    EXPECT_EQ(MainView::the().statusBar()->findChild<QLabel*>()->text(), "Busy & <i>well");

    QString seen;
    meanwhile([&] {
        EXPECT_FALSE(FormView::of(form)->isVisible());
        seen = static_cast<QLabel*>(MainView::the().centralWidget())->text();
        QTest::keyClick(MainView::the().windowHandle(), Qt::Key_X);
    });
    main_window::wait_for_key();
    EXPECT_EQ(seen, "<b>Trouble\n\nMore\n\nPress any key to continue...");
    EXPECT_TRUE(widget_of(form)->isVisible());

    meanwhile([] { MainView::the().close(); });
    main_window::wait_for_key();
    EXPECT_FALSE(host::has_quit());
}

TEST_F(WindowTest, AMessageBoxOutlivesTheFormThatItCameFrom)
{
    auto& button = add<CommandButton>("button", {10, 10, 80, 26});
    button.on_click = [this] { dialogs.message_box("One\r<b>Two", "", host::Icon::stop); };
    QString text;
    button.on_mouse_up = [&](const MouseEvent&) {
        meanwhile([&] {
            form.release();
            host::do_events();
            text = shown<QMessageBox>()->text();
            shown<QMessageBox>()->accept();
        });
    };
    click(button);
    EXPECT_EQ(text, "One\n<b>Two");
}

TEST_F(WindowTest, TheFileDialogTakesANewNameAndAnswersAProgramPath)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.root().c_str());
    const host::FileRequest request{"Text Files:TXT", "Open File(s)", "Open", "Save Script file"};
    meanwhile([this] {
        auto* dialog = shown<QFileDialog>();
        EXPECT_EQ(dialog->nameFilters().first(), "Text Files (*.txt)");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClicks(name, scratch.path("new.txt").c_str());
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.choose_file(request), platform::program_path(scratch.path("new.txt")));

    meanwhile([] { shown<QFileDialog>()->reject(); });
    EXPECT_EQ(dialogs.choose_file(request), "");
}

TEST_F(WindowTest, TheFileDialogClosesItsListOfCompletionsBeforeItGoes)
{
    // Left open, the list would hold the pointer after the dialog had gone, and take the next click on a form.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.root().c_str());
    const std::string file = scratch.write("hello.txt", "");
    std::optional<bool> is_list_open_at_close;
    meanwhile([&] {
        auto* dialog = shown<QFileDialog>();
        QObject::connect(dialog->windowHandle(), &QWindow::visibleChanged, [&](bool visible) {
            if (!visible)
                is_list_open_at_close = QApplication::activePopupWidget() != nullptr;
        });
        QTest::keyClicks(dialog->findChild<QLineEdit*>("fileNameEdit"), "hello.txt");
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            ADD_FAILURE() << "No list of completions came up";
            return dialog->reject();
        }
        // The list has the keys, and hands them to the field.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    });
    EXPECT_THAT(dialogs.choose_files({.folder = scratch.root(), .must_exist = true}), ElementsAre(file));
    EXPECT_EQ(is_list_open_at_close, false);
}

TEST_F(WindowTest, TheColourDialogAndThePopUpMenuAnswerTheChoice)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.root().c_str());
    meanwhile([] { shown<QColorDialog>()->accept(); });
    EXPECT_EQ(dialogs.choose_colour(host::rgb(1, 2, 3)), host::rgb(1, 2, 3));
    meanwhile([] { shown<QColorDialog>()->reject(); });
    EXPECT_EQ(dialogs.choose_colour(0), -1);

    const host::Dialogs::Menu menu{{"Red", "Green"}, "Times New Roman", 12};
    meanwhile([] {
        for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(shown<QMenu>(), key);
    });
    EXPECT_EQ(dialogs.choose_from_menu(menu), 1U);
    meanwhile([] { QTest::keyClick(shown<QMenu>(), Qt::Key_Escape); });
    EXPECT_EQ(dialogs.choose_from_menu(menu), std::nullopt);
}

TEST_F(WindowTest, WaitingKeysCanBeDiscarded)
{
    auto& field = add<TextBox>("field", {10, 10, 80, 26});
    click(field);
    host::discard_waiting_keys();
    QKeyEvent waiting(QEvent::KeyPress, Qt::Key_A, {}, "a");
    QCoreApplication::sendEvent(FormView::of(form)->windowHandle(), &waiting);
    type_text(form, "b");
    EXPECT_EQ(field.text(), "b");
}

TEST_F(WindowTest, TheHelpOpensAtItsTopicAndFollowsLinks)
{
    for (const auto& bad : {scratch.path("none.chm"), scratch.write("bad.chm", std::string(500, 'x'))}) {
        show_help(bad, "Welcome");
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("help file")));
    }
    show_help("penwick.chm", "Welcome");
    auto* browser = shown<QTextBrowser>();
    ASSERT_NE(browser, nullptr);
    const QString welcome = browser->toPlainText();
    EXPECT_TRUE(welcome.contains("Penwick"));
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_GT(browser->toPlainText().size(), 100);
    EXPECT_NE(browser->toPlainText(), welcome);

    show_help("penwick.chm", "Welcome");
    EXPECT_EQ(shown<QTextBrowser>()->toPlainText(), welcome);
}

} // namespace
} // namespace tests
