/*
 * Makes a native bitmap, saves it as a BMP file and reads single pixels from it.
 */
#include "classes/gdiplus/gdiimage_bmp.h"

#include "classes/gdiplus/tables.h"

namespace classes {

const host::ClassInfo& gdiimage_bmp::info()
{
    using Self = gdiimage_bmp;
    static const auto info =
        describe_with_settings<Self>("gdiimage_bmp",
                                     {
                                         {"gdi_horizontalresolution", &Self::gdi_horizontalresolution},
                                         {"gdi_verticalresolution", &Self::gdi_verticalresolution},
                                     })
            .method("create", &Self::create, gdi_refusal())
            .method("saveasbitmap", &Self::saveasbitmap, gdi_refusal())
            .method("gdi_piexlget", &Self::gdi_piexlget, gdi_refusal(0));
    return info;
}

void gdiimage_bmp::create(double height, double width)
{
    // The named fields keep the reversed order straight: create(2200, 1700) makes a bitmap 1700
    // wide and 2200 high.
    hold(gdi::create_bitmap({.width = host::whole(width), .height = host::whole(height)}), gdi::Kind::image);
}

void gdiimage_bmp::saveasbitmap(std::string_view path)
{
    // The lambda adds the codec's clsid after the path, and asks for it only once perform() has
    // found that the image exists.
    perform([&](int image) { return gdi::save_image(image, path, gdi::bmp_codec().clsid); });
}

uint32_t gdiimage_bmp::gdi_piexlget(int x, int y)
{
    return perform(gdi::pixel, x, y);
}

} // namespace classes
