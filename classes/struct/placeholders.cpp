#include "classes/struct/placeholders.h"

#include "host/core/class_info.h"

namespace classes {

const host::ClassInfo& unionelement::info()
{
    static const auto info = host::describe<unionelement, Element>("unionelement")
                                 .stored({"address", "autosync"}, false)
                                 .stored({"canupdatememory"}, true);
    return info;
}

const host::ClassInfo& enumelement::info()
{
    static const auto info =
        host::describe<enumelement, Element>("enumelement").stored({"mytype", "canupdatememory", "autosync"}, false);
    return info;
}

} // namespace classes
