#include "quorframe/clistbox.h"

#include "host/core/class_info.h"
#include "quorframe/converting.h"

namespace quorframe {

const host::ClassInfo& clistbox::info()
{
    static const auto info = host::describe<clistbox, ListControl>("clistbox")
                                 .property("mydblclick", &clistbox::mydblclick, converting(&clistbox::mydblclick));
    return info;
}

clistbox::clistbox()
{
    List1.on_got_focus = [this] { handle_mouse_move(std::nullopt); };
    List1.on_double_click = [this] { DblClick(); };
}

void clistbox::Init()
{
    ListControl::Init();
    normalise_texts({"mydblclick"});
}

void clistbox::DblClick()
{
    run_command(mydblclick);
    ListControl::DblClick();
}

const host::ClassInfo& clisttype0::info()
{
    static const auto info = host::describe<clisttype0, clistbox>("clisttype0");
    return info;
}

const host::ClassInfo& clisttype1::info()
{
    static const auto info = host::describe<clisttype1, clistbox>("clisttype1");
    return info;
}

} // namespace quorframe
