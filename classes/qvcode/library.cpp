#include "classes/qvcode/library.h"

#include "classes/qvcode/getfname.h"
#include "host/core/registry.h"

namespace classes {

void register_qvcode()
{
    host::register_classes<getfname>();
}

} // namespace classes
