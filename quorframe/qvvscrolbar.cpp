#include "quorframe/qvvscrolbar.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& qvvscrolbar::info()
{
    static const auto info =
        host::describe<qvvscrolbar, ThumbBar>("qvvscrolbar").property("mousey", &qvvscrolbar::drag_start_);
    return info;
}

qvvscrolbar::qvvscrolbar()
    : ThumbBar(Axis::vertical, {"goUpBtn", "topupbutton.bmp", "topdownbutton.bmp"},
               {"goDownBtn", "bottomupbutton.bmp", "bottomdownbutton.bmp"}, "narrowthumb.bmp")
{
    move({0, 0, thickness, 200});
}

} // namespace quorframe
