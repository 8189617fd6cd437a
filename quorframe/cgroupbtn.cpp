#include "quorframe/cgroupbtn.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& cgroupbtn::info()
{
    static const auto info = host::describe<cgroupbtn, qvbase>("cgroupbtn");
    return info;
}

cgroupbtn::cgroupbtn()
{
    Command1.caption = "Command1";
    Command1.on_mouse_move = nullptr;
}

host::Value cgroupbtn::setup(std::string_view script_name, std::string_view file)
{
    return qvbase::setup(script_name, file); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace quorframe
