// Device contexts. Whoever creates one deletes it.
#pragma once

#include "platform/gdi/types.h"

#include <string_view>

namespace gdi {

/// A context for a device of so many dots per inch, with Arial of 10 points selected into it.
Result<Handle> create_device_context(double resolution);

/// A context for the printer of that name, at its resolution; 0 when there is no such printer.
Handle CreateDC(std::string_view printer);

/// False for a handle that is no device context.
bool DeleteDC(Handle context);

} // namespace gdi
