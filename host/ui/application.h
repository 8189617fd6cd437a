#pragma once

#include <memory>

namespace ui {

/// The windowed host. One lives from before the first object is made until the program ends: it fills the host's
/// desktop and dialogs, registers the native controls as classes, and at its end releases the forms and the public
/// variables. Without a display everything works the same on a screen that nobody sees.
class Application {
public:
    Application();
    ~Application();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Whether the environment names a display.
bool has_display();

/// Waits in the event loop until clear_events() or host::quit().
void read_events();
/// The loop ends as soon as the event that is being handled has been.
void clear_events();

} // namespace ui
