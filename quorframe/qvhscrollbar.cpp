/*
 * Sets up the common thumb bar for the horizontal axis, with its buttons and pictures, and
 * publishes the start of a drag as `mousex`.
 */
#include "quorframe/qvhscrollbar.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& qvhscrollbar::info()
{
    static const auto info =
        host::describe<qvhscrollbar, ThumbBar>("qvhscrollbar").property("mousex", &qvhscrollbar::drag_start_);
    return info;
}

qvhscrollbar::qvhscrollbar()
    : ThumbBar(Axis::horizontal, {"goLeftBtn", "leftupbutton.bmp", "leftdownbutton.bmp"},
               {"goRightBtn", "rightupbutton.bmp", "rightdownbutton.bmp"}, "narrowthumbh.bmp")
{
    move({0, 0, 200, thickness});
}

} // namespace quorframe
