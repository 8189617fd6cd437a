#include "classes/struct/library.h"

#include "classes/struct/placeholders.h"
#include "classes/struct/structcontainer.h"
#include "classes/struct/structelement.h"
#include "host/core/registry.h"

namespace classes {

void register_struct()
{
    host::register_classes<structcontainer, structelement, unionelement, enumelement>();
}

} // namespace classes
