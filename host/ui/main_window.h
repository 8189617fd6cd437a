// The host's main window: a menu bar, a surface that text can be written on, and the status bar with its clock.
#pragma once

#include "host/ui/control.h"

namespace ui {

enum class WindowState { normal, minimised, maximised };

struct MenuBar {
    std::string prompt;
    /// May be empty.
    std::function<void()> action;
    /// Such as "F1". It works from every window of the program.
    std::string hot_key;
};

struct MenuPad {
    std::string prompt;
    /// The letter of the prompt that opens the pad with Alt, from every window of the program.
    char access_key = 0;
    std::vector<MenuBar> bars;
};

namespace main_window {

/// The user's close command then runs host::quit().
void show();

void set_caption(std::string_view caption);
/// A picture file, for every window of the program.
void set_icon(std::string_view path);

/// What is read is what set_placement() needs to put the window there again. A size too small to use, or a place off
/// every screen, gives a usable window on screen. A window that would not lie wholly on the free area of its screen,
/// frame included, is moved there, and shrunk where it must be.
Rect placement();
void set_placement(Rect placement);

WindowState state();
void set_state(WindowState state);

/// Replaces every pad.
void set_menu(std::vector<MenuPad> pads);

/// Clears the surface, writes the lines on it, and shows the window if it is not shown yet.
void write_lines(const std::vector<std::string>& lines);
/// Shows the host's prompt, and waits for a key or for the window to be closed.
void wait_for_key();

} // namespace main_window

/// Shows a compiled HTML help file at a topic. A file that is missing or cannot be read gives a message.
void show_help(std::string_view file, std::string_view topic);

} // namespace ui
