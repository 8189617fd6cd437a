/*
 * Makes a native font from a family name, size, style and unit; hold() releases the earlier font
 * only if that succeeds.
 */
#include "classes/gdiplus/gdifonts_font.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/font.h"

namespace classes {

const host::ClassInfo& gdifonts_font::info()
{
    static const auto info = host::describe<gdifonts_font, gdiobject>("gdifonts_font")
                                 .method("create", &gdifonts_font::create, gdi_refusal());
    return info;
}

void gdifonts_font::create(std::string_view family, double size, int style, int unit)
{
    hold(gdi::create_font(family, size, style, unit), gdi::Kind::font);
}

} // namespace classes
