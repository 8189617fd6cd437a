#pragma once

#include "host/ui/main_window.h"
#include "host/ui/qt/drawable.h"

#include <QLabel>
#include <QMainWindow>

namespace ui {

/// The main window. It is made when it is first needed.
class MainView : public QMainWindow {
public:
    MainView();

    static MainView& the();
    static MainView* if_made();
    /// Null unless it is on the screen: what other windows may take for their owner.
    static MainView* if_shown();
    static void destroy();

    void set_placement(Rect placement);
    void set_menu(std::vector<MenuPad> pads);
    void write_lines(const std::vector<std::string>& lines);
    void wait_for_key();
    void status_changed() { status_frame_.request(); }

private:
    /// Puts the frame's top left at the area's, and the window's size inside it, on the screen.
    void place(QRect area);
    /// Once the window manager has first framed the window, moves it so that its frame is on the screen too.
    void fit_framed_window();
    /// Lets Alt and the letter open the pad from every window of the program, as hot keys work.
    void add_access_key(QMenu& pad, char letter);
    void enable_access_keys();
    void show_status();
    void show_time();

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QLabel surface_;
    QLabel status_;
    QLabel clock_;
    QTimer clock_timer_;
    Drawable drawable_{surface_};
    FrameTimer status_frame_{[this] { show_status(); }};
    bool is_waiting_for_key_ = false;
    /// The placement was set before the window manager framed the window.
    bool is_awaiting_frame_ = false;
};

} // namespace ui
