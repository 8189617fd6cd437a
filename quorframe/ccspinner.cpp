#include "quorframe/ccspinner.h"

#include "host/core/class_info.h"
#include "quorframe/converting.h"

namespace quorframe {

const host::ClassInfo& ccspinner::info()
{
    static const auto info =
        host::describe<ccspinner, DataControl>("ccspinner")
            .property("mydisplaymask", &ccspinner::mydisplaymask, converting(&ccspinner::mydisplaymask))
            .property("myselectallonfocus", &ccspinner::myselectallonfocus)
            .stored({"mymask"}, "")
            .method("settodefault", &ccspinner::settodefault);
    return info;
}

ccspinner::ccspinner()
{
    hasreptdestination = false;
    Label1.caption = "Label1";

    Spinner1.on_got_focus = [this] {
        become_current();
        announce_focus();
        if (myselectallonfocus)
            Spinner1.select(0, static_cast<int>(Spinner1.text().size()));
    };
    Spinner1.on_lost_focus = [this] {
        end_editing();
        Spinner1.format = mydisplaymask;
    };
}

void ccspinner::Init()
{
    DataControl::Init();
    normalise_texts({"mymask", "mydisplaymask"});
}

host::Value ccspinner::setup(std::string_view script_name, std::string_view file)
{
    return qvbase::setup(script_name, file); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace quorframe
