#pragma once

#include "classes/gdiplus/gdicolor.h"

namespace classes {

class gdibrush_solid : public gdiobject {
    PUBLISHED_CLASS
public:
    gdibrush_solid() { qvclass = "gdibase.gdibrush_solid"; }

    gdicolor& brushcolor_obj = add<gdicolor>("brushcolor_obj");

    /// In the colour of brushcolor_obj.
    void create();

    /// Sets brushcolor_obj and leaves the native brush alone, so it may come before create().
    void obj_brushcolor_set(uint32_t argb);

    /// Without an argument, takes the colour of brushcolor_obj.
    void gdi_setsolidfillcolor(std::optional<uint32_t> argb = {});
};

} // namespace classes
