#pragma once

#include "classes/gdiplus/gdicolor.h"

namespace classes {

class gdiimage_bmp : public gdiobject {
    PUBLISHED_CLASS
public:
    gdiimage_bmp() { qvclass = "gdibase.gdiimage_bmp"; }

    gdicolor& gdicolor1 = add<gdicolor>("gdicolor1");

    /// Fractions are cut off. A side is 1 to 32,767 pixels, and the whole at most 1 GiB.
    void create(double height, double width);

    /// A failure leaves the old file, or none.
    void saveasbitmap(std::string_view path);

    /// 0 on failure.
    uint32_t gdi_piexlget(int x, int y);

    // In dots per inch. A graphics takes the resolution that the bitmap has when the graphics is created.
    Setting gdi_horizontalresolution{*this, gdi::ImageSetting::horizontal_resolution};
    Setting gdi_verticalresolution{*this, gdi::ImageSetting::vertical_resolution};
};

} // namespace classes
