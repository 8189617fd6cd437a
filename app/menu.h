#pragma once

namespace app {

/// Installs the main menu.
void menu1();

/// Shows the start folder's help file at its first topic.
void helpme();

} // namespace app
