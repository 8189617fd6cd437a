#include "classes/gdiplus/gdipen.h"

#include "classes/gdiplus/tables.h"

namespace classes {

const host::ClassInfo& gdipen::info()
{
    static const auto info = describe_with_settings<gdipen>("gdipen", {{"gdi_pencolor", &gdipen::gdi_pencolor},
                                                                       {"gdi_penwidth", &gdipen::gdi_penwidth}})
                                 .method("create", &gdipen::create, gdi_refusal());
    return info;
}

void gdipen::create(uint32_t argb, double width, int unit)
{
    hold(gdi::create_pen(argb, width, unit), gdi::Kind::pen);
}

} // namespace classes
