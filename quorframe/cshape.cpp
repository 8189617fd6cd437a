#include "quorframe/cshape.h"

#include "host/core/class_info.h"

#include <algorithm>

namespace quorframe {

const host::ClassInfo& cshape::info()
{
    static const auto info = host::describe<cshape, qvbase>("cshape");
    return info;
}

cshape::cshape()
{
    hasstorage = false;
    hasreptdestination = false;
    pass_mouse_moves_of(Container1);
    pass_wheel_of(Container1);
}

void cshape::finish_setup()
{
    Container1.move({1, 1, std::max(width.get(), 1) - 1, std::max(height.get(), 1) - 1});
}

} // namespace quorframe
