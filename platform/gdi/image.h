// Bitmaps.
#pragma once

#include "platform/gdi/codecs.h"
#include "platform/gdi/types.h"
#include "platform/system/address_space.h"

#include <string_view>

namespace gdi {

enum class ImageSetting { horizontal_resolution, vertical_resolution };

/// Transparent black, at the screen's resolution. A side is 1 to 32,767 pixels, and the whole at most 1 GiB.
Result<Handle> create_bitmap(Size);

/// In dots per inch.
Result<double> get(Handle image, ImageSetting);
Status set(Handle image, ImageSetting, double value);

Result<Argb> pixel(Handle image, int x, int y);

/// A failure leaves the old file, or none: GDIPLUS_Status_UnknownImageFormat for a CLSID that is no encoder's,
/// GDIPLUS_Status_Win32Error for a file that cannot be written. `parameters` is 0 or the address of an
/// encoder-parameter block, of which the quality is used.
Status save_image(Handle image, std::string_view path, const platform::Guid& encoder, platform::Address parameters = 0);

} // namespace gdi
