#pragma once

namespace app {

/// Goes to the program's own folder, unless the current one holds the extension library or the settings.
void enter_start_folder();

/// Sets the host's switches, loads qv_nxl from the current folder, sets `cwd` and records the program's path.
void startup();

/// The public variables that all of the application shares, with their first values.
void declare_public_variables();

} // namespace app
