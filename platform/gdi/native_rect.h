// A RectF in the checked address space: X, Y, Width and Height as single-precision numbers.
#pragma once

#include "platform/gdi/types.h"

namespace gdi {

/// A zeroed block, which the caller frees.
Result<std::int32_t> allocate_rect();
Status free_rect(std::int32_t address);

/// Both answer GDIPLUS_Status_GenericError unless all sixteen bytes lie inside one block.
Result<Rect> read_rect(std::int32_t address);
Status write_rect(std::int32_t address, Rect);

} // namespace gdi
