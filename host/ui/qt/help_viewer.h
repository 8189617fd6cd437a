#pragma once

namespace ui {

/// Deletes the window that show_help() has opened, if any.
void destroy_help_viewer();

} // namespace ui
