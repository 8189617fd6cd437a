#include "quorframe/text_field.h"

#include "host/core/class_info.h"
#include "quorframe/converting.h"

namespace quorframe {

const host::ClassInfo& TextField::info()
{
    static const auto info =
        host::describe<TextField, DataControl>("textfield")
            .property("mymask", &TextField::mymask, converting(&TextField::mymask))
            .property("mydisplaymask", &TextField::mydisplaymask, converting(&TextField::mydisplaymask))
            .property("mytopvalue", &TextField::mytopvalue, converting(&TextField::mytopvalue))
            .property("mybotvalue", &TextField::mybotvalue, converting(&TextField::mybotvalue))
            .property("searchlastpos", &TextField::searchlastpos, converting(&TextField::searchlastpos))
            .property("selstart", &TextField::selstart, &TextField::selstart_assign)
            .property("sellength", &TextField::sellength, &TextField::sellength_assign)
            .property("seltext", &TextField::seltext, &TextField::seltext_assign);
    return info;
}

void TextField::Init()
{
    DataControl::Init();
    normalise_texts({"mymask", "mydisplaymask"});
}

void TextField::finish_setup()
{
    if (!host::same_text(mytype, "N"))
        mytopvalue = mybotvalue = 0;
}

} // namespace quorframe
