#include "classes/qvinvisiblecontrols/library.h"

#include "classes/qvinvisiblecontrols/qvinvcollection.h"
#include "classes/qvinvisiblecontrols/qvinvtimer.h"
#include "host/core/registry.h"

namespace classes {

using qvinvprojecthook = EmptyBase<"qvinvprojecthook", qvinviscontrolsbase>;

void register_qvinvisiblecontrols()
{
    host::register_classes<host::Collection, qvinvcollection, qvinvtimer, qvinvprojecthook>();
}

} // namespace classes
