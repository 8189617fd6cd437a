#pragma once

#include <string_view>

namespace app {

/// The general error handler, which edit boxes install while they handle a key: shows the error in a message box.
void onerror(int number, std::string_view message, std::string_view statement, std::string_view program, int line);

} // namespace app
