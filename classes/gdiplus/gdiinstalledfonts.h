#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

/// The list of font families. It has no native object.
class gdiinstalledfonts : public gdiobject {
    PUBLISHED_CLASS
public:
    gdiinstalledfonts() { qvclass = "gdibase.gdiinstalledfonts"; }

    host::Array fontnames{1};

    /// Fills fontnames in alphabetical order and answers their number; 0 is GDIPLUS_ERROR_NO_CONTENT.
    int getallfontnames();
};

} // namespace classes
