/*
 * Chooses Exit from the menu while a script is being rendered, and checks that the form closes at
 * once and leaves the engine not ready.
 */
#include "app/menu.h"
#include "tests/sourcetree/script_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace {

void choose_exit()
{
    for (const QWidget* widget : QApplication::allWidgets()) {
        for (QAction* action : widget->actions()) {
            // Returns right after the trigger, since closing may change the lists being walked.
            if (action->text() == "Exit")
                return action->trigger();
        }
    }
}

using FileExit = tests::ScriptFormTest;

TEST_F(FileExit, DoesNotWaitForARendering)
{
    app::menu1();
    open(ui::open_form("scripttest"));
    set_script("BITMAP=9,9\r\nSHSIZE=9\r\nSVSIZE=9\r\nNEWPAGE\r\nPAGE=1\r\n");
    // Setting this box during the rendering is what chooses Exit.
    dynamic_cast<quorframe::ceditbox&>(*form_->member("ceditbox2")).Edit1.on_programmatic_change = choose_exit;
    press("viewbutton");
    EXPECT_TRUE(form_->is_released());
    EXPECT_EQ(form_->renderingengine1.lasterrorcode, GDIPLUS_ERROR_OBJECT_NOT_READY);
}

} // namespace
