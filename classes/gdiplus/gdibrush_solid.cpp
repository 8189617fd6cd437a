/*
 * Keeps a colour in brushcolor_obj and another in the native brush; create(), or
 * gdi_setsolidfillcolor() without an argument, copies the first into the second.
 */
#include "classes/gdiplus/gdibrush_solid.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/brush.h"

namespace classes {

const host::ClassInfo& gdibrush_solid::info()
{
    static const auto info =
        host::describe<gdibrush_solid, gdiobject>("gdibrush_solid")
            .method("create", &gdibrush_solid::create, gdi_refusal())
            .method("obj_brushcolor_set", &gdibrush_solid::obj_brushcolor_set, gdi_refusal())
            .method("gdi_setsolidfillcolor", &gdibrush_solid::gdi_setsolidfillcolor, gdi_refusal());
    return info;
}

void gdibrush_solid::create()
{
    hold(gdi::create_solid_brush(brushcolor_obj.combined_argb()), gdi::Kind::brush);
}

void gdibrush_solid::obj_brushcolor_set(uint32_t argb)
{
    // No native call follows to note an outcome, so an earlier error is cleared by hand.
    lasterrorcode = GDIPLUS_ERROR_NO_ERROR;
    brushcolor_obj.combined_argb_assign(argb);
}

void gdibrush_solid::gdi_setsolidfillcolor(std::optional<uint32_t> argb)
{
    // A given colour reaches the native brush only; brushcolor_obj keeps its own, and the next
    // create() goes back to that.
    perform(gdi::set_brush_colour, argb.value_or(brushcolor_obj.combined_argb()));
}

} // namespace classes
