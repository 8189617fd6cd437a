// The application from its start to its end. All that happens in between happens in event handlers.
#pragma once

namespace app {

/// Starts up, waits in the event loop, stores the main window's placement and quits. False when an error ended it.
bool main();

/// The shut-down handler: stores the main window's state and placement, and quits.
void quitit();

} // namespace app
