/*
 * Starts with two pages and no tabs, and answers pointer moves, including those over the page
 * frame, with the help text alone.
 */
#include "quorframe/qvpageset.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"

namespace quorframe {

const host::ClassInfo& qvpageset::info()
{
    static const auto info = host::describe<qvpageset, qvbase>("qvpageset");
    return info;
}

qvpageset::qvpageset()
{
    Pageframe1.tabs = false;
    Pageframe1.set_pagecount(2);
    show_help_over(Pageframe1);
}

void qvpageset::handle_mouse_move(const std::optional<ui::MouseEvent>&)
{
    host::set_status_text(myhelptext);
}

} // namespace quorframe
