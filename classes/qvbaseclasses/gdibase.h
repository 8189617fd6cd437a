#pragma once

#include "classes/qvbaseclasses/codebase.h"

namespace classes {

/// The base of the drawing classes.
class gdibase : public codebase {
    PUBLISHED_CLASS
public:
    gdibase() { qvclass = "win32base.gdibase"; }

    /// The status of the object's last drawing call; false until there is one.
    host::Value gdistatus;

    /// The same colour, fully opaque.
    static uint32_t hstcolor2argb(uint32_t colour) { return rgb_transpose(colour) | 0xFF000000; }
    static uint32_t argb2hstcolor(uint32_t argb) { return rgb_transpose(argb); }
};

} // namespace classes
