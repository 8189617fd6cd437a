#include "quorframe/ccmndbtn.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"
#include "quorframe/key_table.h"

namespace quorframe {

const host::ClassInfo& ccmndbtn::info()
{
    static const auto info = host::describe<ccmndbtn, qvbase>("ccmndbtn");
    return info;
}

ccmndbtn::ccmndbtn()
{
    Command1.caption = "Command1";
    Command1.on_click = [this] { run_command(mykccommand); };
    Command1.on_got_focus = [this] { announce_focus(); };
    Command1.on_lost_focus = [this] { run_command(mylostfocus); };
    Command1.on_key_press = [this](const ui::KeyEvent& key) {
        if (ignoretabs && (key.code == ui::KeyEvent::tab || key.code == ui::KeyEvent::shift_tab))
            host::discard_waiting_keys();
    };
}

const KeyTable& ccmndbtn::keys() const
{
    return command_button_keys();
}

void ccmndbtn::Click()
{
    Command1.Click();
    Composite::Click();
}

} // namespace quorframe
