#pragma once

namespace app {

/// Sets the host's switches, loads qv_nxl from the current folder, sets `cwd` and records the program's path.
void startup();

/// The public variables that all of the application shares, with their first values.
void declare_public_variables();

} // namespace app
