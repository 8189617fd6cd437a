#include "quorframe/ccombobox.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& ccombobox::info()
{
    static const auto info = host::describe<ccombobox, ListControl>("ccombobox").stored({"listvalue"}, "");
    return info;
}

ccombobox::ccombobox()
{
    combo1.on_got_focus = [this] { announce_focus(); };
}

const host::ClassInfo& ccombotype0::info()
{
    static const auto info = host::describe<ccombotype0, ccombobox>("ccombotype0");
    return info;
}

const host::ClassInfo& ccombotype1::info()
{
    static const auto info = host::describe<ccombotype1, ccombobox>("ccombotype1")
                                 .property("listvalue", &ccombotype1::listvalue, &ccombotype1::listvalue_assign);
    return info;
}

} // namespace quorframe
