// Works a shown form as a user would, through the events of its window. Each call ends with settle(). A test fails
// when it aims at a control that is not on the screen.
#pragma once

#include "host/ui/containers.h"
#include "host/ui/form.h"
#include "host/ui/picture.h"

#include <filesystem>
#include <stdexcept>

namespace tests {

/// Thrown when the control is not on the screen.
struct OutOfReach : std::logic_error {
    using logic_error::logic_error;
};

/// Runs the pending events, and has every window show what code has written.
void settle();

enum class MouseButton { left = 1, right = 2, middle = 4 };

/// In the form's coordinates, like every point here: the middle of what can be seen of the control.
ui::Point centre_of(ui::Control& control);

void move_mouse(ui::Form& form, ui::Point to);
void press_mouse(ui::Form& form, ui::Point at, MouseButton button = MouseButton::left, int shift = 0);
void release_mouse(ui::Form& form, ui::Point at, MouseButton button = MouseButton::left, int shift = 0);
void click(ui::Form& form, ui::Point at, MouseButton button = MouseButton::left);

// At the control's centre. What lies on top there gets the events.
void hover(ui::Control& control);
void click(ui::Control& control);
void double_click(ui::Control& control);
void right_click(ui::Control& control);
void drag(ui::Control& control, ui::Point by);
/// Forward is positive.
void turn_wheel(ui::Control& control, int notches);

/// Counted from 1.
void click_tab(ui::PageFrame& frame, int page);
/// Clicks an item of a list box, or drops a combo box down and clicks it there. Counted from 1.
void click_item(ui::Control& list, int item);

/// A key a character; LF is Enter and a tab is Tab.
void type_text(ui::Form& form, std::string_view text);
/// Such as "Tab", "Shift+Tab", "Ctrl+D", "Return", "Space", "Up" or "F1".
void press_key(ui::Form& form, std::string_view key);
/// Clicks the field, selects its text and types over it.
void type_over(ui::Control& field, std::string_view text);

/// The close button of the title bar.
void close_window(ui::Form& form);

ui::Picture screenshot(ui::Form& form);
/// The extension gives the format.
void save_screenshot(ui::Form& form, const std::filesystem::path& file);

} // namespace tests
