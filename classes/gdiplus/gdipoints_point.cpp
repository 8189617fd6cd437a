#include "classes/gdiplus/gdipoints_point.h"

#include "classes/gdiplus/tables.h"

namespace classes {

const host::ClassInfo& gdipoints_point::info()
{
    static const auto info = host::describe<gdipoints_point, gdiobject>("gdipoints_point")
                                 .property("currx", &gdipoints_point::currx)
                                 .property("curry", &gdipoints_point::curry);
    return info;
}

} // namespace classes
