// Device contexts. They are deleted with destroy(Kind::device_context, handle).
#pragma once

#include "platform/gdi/types.h"

namespace gdi {

/// A context for a device of so many dots per inch, with Arial of 10 points selected into it.
Result<Handle> create_device_context(double resolution);

} // namespace gdi
