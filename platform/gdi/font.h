// Font families and fonts. A family exists when it is installed or has an installed twin with the same metrics; any
// other name is GDIPLUS_Status_FontFamilyNotFound. Letter case is ignored.
#pragma once

#include "platform/gdi/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace gdi {

/// Every family that exists, once, in alphabetical order. No name has a comma or more than 31 characters.
std::vector<std::string> installed_font_families();

Result<Handle> create_font_family(std::string_view name);

/// Whether the family has a face of its own for the bold and italic bits of a style. Any face can be underlined.
Result<bool> is_style_available(Handle family, int style);

/// The size is that of the em square, above 0. A style for which the family has no face is imitated.
Result<Handle> create_font(std::string_view family_name, double size, int style, int unit);

/// The font that is selected into the device context.
Result<Handle> create_font_from_device_context(Handle device_context);

/// A new family object, which the caller owns.
Result<Handle> font_family(Handle font);

/// The distance between two lines of text, in the page unit of the graphics; in screen pixels for graphics 0.
Result<double> font_height(Handle font, Handle graphics);

} // namespace gdi
