// A RectF in the checked address space: X, Y, Width and Height as single-precision numbers.
#pragma once

#include "platform/gdi/types.h"
#include "platform/system/address_space.h"

namespace gdi {

/// A zeroed block, which the caller frees.
Result<platform::Address> allocate_rect();
Status free_rect(platform::Address);

/// Both answer GDIPLUS_Status_GenericError unless all sixteen bytes lie inside one block.
Result<Rect> read_rect(platform::Address);
Status write_rect(platform::Address, Rect);

} // namespace gdi
