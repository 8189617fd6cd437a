/*
 * Carries calls about the main window over to MainView and converts their values on the way. All
 * but set_icon go through MainView::the(), which makes the window on first use, so even asking for
 * its placement or state can create it.
 */
#include "host/ui/main_window.h"

#include "host/core/frontend.h"
#include "host/ui/picture.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/main_view.h"

#include <QApplication>

namespace ui::main_window {

void show()
{
    if (!host::has_quit())
        MainView::the().show();
}

void set_caption(std::string_view caption)
{
    MainView::the().setWindowTitle(to_qt(caption));
}

void set_icon(std::string_view path)
{
    // An empty picture leaves the icon as it was.
    if (const Picture picture = Picture::from_file(path); !picture.empty())
        QApplication::setWindowIcon(QPixmap::fromImage(*picture.image()));
}

Rect placement()
{
    const MainView& view = MainView::the();
    // The position is the frame's and the size that of the window within, just as MainView moves
    // and resizes it.
    return {view.x(), view.y(), view.width(), view.height()};
}

void set_placement(Rect placement)
{
    MainView::the().set_placement(placement);
}

WindowState state()
{
    // Asked first, since a minimised window can be maximised too.
    if (MainView::the().isMinimized())
        return WindowState::minimised;
    return MainView::the().isMaximized() ? WindowState::maximised : WindowState::normal;
}

void set_state(WindowState state)
{
    MainView::the().setWindowState(state == WindowState::minimised   ? Qt::WindowMinimized
                                   : state == WindowState::maximised ? Qt::WindowMaximized
                                                                     : Qt::WindowNoState);
}

void set_menu(std::vector<MenuPad> pads)
{
    MainView::the().set_menu(std::move(pads));
}

void write_lines(const std::vector<std::string>& lines)
{
    MainView::the().write_lines(lines);
}

void wait_for_key()
{
    MainView::the().wait_for_key();
}

} // namespace ui::main_window
