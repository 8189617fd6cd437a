// Solid brushes.
#pragma once

#include "platform/gdi/types.h"

namespace gdi {

Result<Handle> create_solid_brush(Argb);

Result<Argb> brush_colour(Handle brush);
// Changes the brush in place, so its handle stays the same.
Status set_brush_colour(Handle brush, Argb);

} // namespace gdi
