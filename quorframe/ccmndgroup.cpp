#include "quorframe/ccmndgroup.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& ccmndgroup::info()
{
    static const auto info = host::describe<ccmndgroup, qvbase>("ccmndgroup");
    return info;
}

ccmndgroup::ccmndgroup()
{
    hasdefault = true;
    Commandgroup1.set_buttoncount(1);
    Commandgroup1.on_click = [this] { run_command(mykccommand); };
    show_help_over(*Commandgroup1.buttons().front());
}

} // namespace quorframe
