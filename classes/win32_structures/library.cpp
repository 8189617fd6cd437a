#include "classes/win32_structures/library.h"

#include "classes/win32_structures/guid.h"
#include "host/core/registry.h"

namespace classes {

void register_win32_structures()
{
    host::register_classes<guid>();
}

} // namespace classes
