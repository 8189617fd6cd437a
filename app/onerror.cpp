#include "app/onerror.h"

#include "host/core/frontend.h"

#include <fmt/core.h>

namespace app {

void onerror(int number, std::string_view message, std::string_view statement, std::string_view program, int line)
{
    host::message_box(fmt::format("Error number: {}\r"
                                  "Error message: {}\r"
                                  "Line of code with error: {}\r"
                                  "Line number of error: {}\r"
                                  "Program with error: {}",
                                  number, message, statement, line, program));
}

} // namespace app
