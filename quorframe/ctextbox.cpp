#include "quorframe/ctextbox.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& ctextbox::info()
{
    static const auto info = host::describe<ctextbox, TextField>("ctextbox");
    return info;
}

ctextbox::ctextbox()
{
    Text1.on_got_focus = [this] {
        announce_focus();
        if (!host::is_blank(mymask))
            Text1.inputmask = mymask;
    };
    Text1.on_lost_focus = [this] {
        run_command(mylostfocus);
        Text1.inputmask = mydisplaymask;
    };
}

DataControl::Step ctextbox::step_of(const ui::KeyEvent& key) const
{
    if (key.code == ui::KeyEvent::tab)
        return Step::up;
    return key.code == ui::KeyEvent::up_arrow ? Step::down : Step::none;
}

} // namespace quorframe
