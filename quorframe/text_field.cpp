#include "quorframe/text_field.h"

#include "host/core/class_info.h"

namespace quorframe {

const host::ClassInfo& TextField::info()
{
    static const auto info = host::describe<TextField, DataControl>("textfield")
                                 .property("mymask", &TextField::mymask)
                                 .property("mydisplaymask", &TextField::mydisplaymask)
                                 .property("mytopvalue", &TextField::mytopvalue)
                                 .property("mybotvalue", &TextField::mybotvalue)
                                 .property("searchlastpos", &TextField::searchlastpos)
                                 .property("selstart", &TextField::selstart, &TextField::selstart_assign)
                                 .property("sellength", &TextField::sellength, &TextField::sellength_assign)
                                 .property("seltext", &TextField::seltext, &TextField::seltext_assign);
    return info;
}

void TextField::Init()
{
    DataControl::Init();
    empty_if_blank({&mymask, &mydisplaymask});
}

void TextField::finish_setup()
{
    if (!host::same_text(mytype, "N"))
        mytopvalue = mybotvalue = 0;
}

} // namespace quorframe
