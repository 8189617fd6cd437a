#include "quorframe/ccimage.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& ccimage::info()
{
    static const auto info = host::describe<ccimage, qvbase>("ccimage");
    return info;
}

ccimage::ccimage()
{
    Image1.on_click = [this] { Click(); };
    pass_mouse_moves_of(Image1);
}

void ccimage::Click()
{
    run_command(mykccommand);
    qvbase::Click();
}

} // namespace quorframe
