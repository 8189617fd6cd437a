/*
 * Creates a native font family by name and asks it whether it has a given style.
 */
#include "classes/gdiplus/gdifonts_fontfamily.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/font.h"

namespace classes {

const host::ClassInfo& gdifonts_fontfamily::info()
{
    static const auto info =
        host::describe<gdifonts_fontfamily, gdiobject>("gdifonts_fontfamily")
            .method("create", &gdifonts_fontfamily::create, gdi_refusal())
            .method("isstyleavailable", &gdifonts_fontfamily::isstyleavailable, gdi_refusal(false));
    return info;
}

void gdifonts_fontfamily::create(std::string_view family)
{
    hold(gdi::create_font_family(family), gdi::Kind::font_family);
}

bool gdifonts_fontfamily::isstyleavailable(int style)
{
    // Needs a successful create() first; without one, perform() makes no call and sets
    // GDIPLUS_ERROR_OBJECT_NOT_READY.
    return perform(gdi::is_style_available, style);
}

} // namespace classes
