// What can be done with an object of any kind.
#pragma once

#include "platform/gdi/types.h"

namespace gdi {

enum class Kind { brush, pen, font_family, font, string_format, image, graphics };

/// An independent copy, which the caller owns. Only pens, fonts, string formats and images can be cloned.
Result<Handle> clone(Kind, Handle);

/// Objects do not depend on one another: a graphics keeps the pixels of a destroyed image, a pen its brush's colour.
Status destroy(Kind, Handle);

} // namespace gdi
