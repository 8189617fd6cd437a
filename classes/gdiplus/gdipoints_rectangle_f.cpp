#include "classes/gdiplus/gdipoints_rectangle_f.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/native_rect.h"

namespace classes {

const host::ClassInfo& gdipoints_rectangle_f::info()
{
    using Self = gdipoints_rectangle_f;
    static const auto info = host::describe<Self, gdiobject>("gdipoints_rectangle_f")
                                 .property("x1", &Self::x1, &Self::x1_assign)
                                 .property("y1", &Self::y1, &Self::y1_assign)
                                 .property("x2", &Self::x2, &Self::x2_assign)
                                 .property("y2", &Self::y2, &Self::y2_assign)
                                 .property("w", &Self::w, &Self::w_assign)
                                 .property("h", &Self::h, &Self::h_assign)
                                 .method("clear", &Self::clear, gdi_refusal())
                                 .method("rect_memoryallocate", &Self::rect_memoryallocate, gdi_refusal())
                                 .method("rect_set", &Self::rect_set, gdi_refusal())
                                 .method("rect_memorydeallocate", &Self::rect_memorydeallocate, gdi_refusal());
    return info;
}

void gdipoints_rectangle_f::clear()
{
    lasterrorcode = GDIPLUS_ERROR_NO_ERROR;
    across_ = down_ = {};
}

void gdipoints_rectangle_f::rect_memoryallocate()
{
    if (gdihandle())
        return fail(GDIPLUS_ERROR_MEMORY_ALREADY_ALLOCATED);
    hold(gdi::allocate_rect(), gdi::free_rect);
}

void gdipoints_rectangle_f::rect_set()
{
    perform(gdi::write_rect, gdi::Rect{x1(), y1(), w(), h()});
}

void gdipoints_rectangle_f::take(gdi::Rect rect)
{
    across_ = {rect.x, rect.width};
    down_ = {rect.y, rect.height};
    if (gdihandle())
        rect_set();
}

} // namespace classes
