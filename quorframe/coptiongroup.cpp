#include "quorframe/coptiongroup.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace quorframe {

const host::ClassInfo& coptiongroup::info()
{
    static const auto info =
        host::describe<coptiongroup, DataControl>("coptiongroup").method("settodefault", &coptiongroup::settodefault);
    return info;
}

coptiongroup::coptiongroup()
{
    Optiongroup1.set_buttoncount(1);
    Optiongroup1.on_click = [this] { run_command(mykccommand); };
    Optiongroup1.on_key_press = nullptr;
}

void coptiongroup::Init()
{
    DataControl::Init();
    mydefault = host::text_or_default(mydefault, "1");
}

void coptiongroup::LostFocus()
{
    run_command(mylostfocus);
    DataControl::LostFocus();
}

} // namespace quorframe
