#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

/// A point. It has no native object.
class gdipoints_point : public gdiobject {
    PUBLISHED_CLASS
public:
    gdipoints_point() { qvclass = "gdibase.gdipoints_point"; }

    int currx = 0;
    int curry = 0;
};

} // namespace classes
