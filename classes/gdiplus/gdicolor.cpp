/*
 * Stores a colour as 24 bits of RGB, which every setter reaches through combined_rgb_assign().
 */
#include "classes/gdiplus/gdicolor.h"

#include "classes/gdiplus/tables.h"

namespace classes {

const host::ClassInfo& gdicolor::info()
{
    static const auto info =
        host::describe<gdicolor, gdiobject>("gdicolor")
            .property("combined_rgb", &gdicolor::combined_rgb, &gdicolor::combined_rgb_assign, gdi_refusal())
            .property("combined_argb", &gdicolor::combined_argb, &gdicolor::combined_argb_assign, gdi_refusal())
            .property("combined_rgb_hstpro", &gdicolor::combined_rgb_hstpro, &gdicolor::combined_rgb_hstpro_assign,
                      gdi_refusal())
            .read_only("channel_red", &gdicolor::channel_red)
            .read_only("channel_green", &gdicolor::channel_green)
            .read_only("channel_blue", &gdicolor::channel_blue);
    return info;
}

void gdicolor::combined_rgb_assign(uint32_t rgb)
{
    lasterrorcode = GDIPLUS_ERROR_NO_ERROR;
    // Drops the top byte, since ARGB values come in here too: 0x80FF0000 is stored as 0xFF0000 and
    // reads back through combined_argb() as 0xFFFF0000.
    rgb_ = rgb & 0xFFFFFF;
}

} // namespace classes
