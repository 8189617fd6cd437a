// The application from its start to its end. All that happens in between happens in event handlers.
#pragma once

#include <string_view>

namespace app {

/// Starts up, waits in the event loop, stores the main window's placement and quits. False when an error ended it.
bool main();

/// The shut-down handler: stores the main window's state and placement, and quits.
void quitit();

/// Writes the error on the main window, waits for a key, and ends the program without storing anything.
void myError(int number, std::string_view message, int line, std::string_view program);

} // namespace app
