#include "classes/gdiplus/gdistringformat.h"

#include "classes/gdiplus/tables.h"

namespace classes {

const host::ClassInfo& gdistringformat::info()
{
    using Self = gdistringformat;
    static const auto info =
        describe_with_settings<Self>("gdistringformat",
                                     {
                                         {"gdi_stringformatalign", &Self::gdi_stringformatalign},
                                         {"gdi_stringformatlinealign", &Self::gdi_stringformatlinealign},
                                         {"gdi_stringformattrimming", &Self::gdi_stringformattrimming},
                                         {"gdi_stringformatflags", &Self::gdi_stringformatflags},
                                     })
            .method("create", &Self::create, gdi_refusal());
    return info;
}

void gdistringformat::create()
{
    hold(gdi::create_string_format(), gdi::Kind::string_format);
}

} // namespace classes
