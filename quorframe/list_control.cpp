#include "quorframe/list_control.h"

#include "host/core/class_info.h"
#include "host/core/settings.h"
#include "host/core/value_text.h"

namespace quorframe {

const host::ClassInfo& ListControl::info()
{
    static const auto info =
        host::describe<ListControl, DataControl>("listcontrol").method("settodefault", &ListControl::settodefault);
    return info;
}

host::Value ListControl::value()
{
    return list().listindex() == 0 ? "" : host::value_of_text(list().value().text(), mytype);
}

void ListControl::select_item(const host::Value& value, Match match)
{
    host::settings.exact = true;
    if (!value.is_text())
        return;
    int position = 0;
    int found = 0;
    for (const std::string& item : list().items()) {
        ++position;
        if (host::same_text(item, value.text()) && (found == 0 || match == Match::last))
            found = position;
    }
    if (found == 0)
        return;
    list().set_listindex(found);
    list().requery();
}

} // namespace quorframe
