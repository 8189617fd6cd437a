#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

class gdipen : public gdiobject {
    PUBLISHED_CLASS
public:
    gdipen() { qvclass = "gdibase.gdipen"; }

    void create(uint32_t argb, double width, int unit);

    Setting gdi_pencolor{*this, gdi::PenSetting::colour};
    Setting gdi_penwidth{*this, gdi::PenSetting::width};
};

} // namespace classes
