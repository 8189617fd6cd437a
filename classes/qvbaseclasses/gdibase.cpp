#include "classes/qvbaseclasses/gdibase.h"

#include "host/core/class_info.h"

namespace classes {

const host::ClassInfo& gdibase::info()
{
    // What is no number counts as black.
    const auto taking_any_value = [](uint32_t (*convert)(uint32_t)) {
        return [convert](gdibase&, const host::Args& args) { return convert(host::low_32_bits(args[1].number())); };
    };
    static const auto info = host::describe<gdibase, codebase>("gdibase")
                                 .property("gdistatus", &gdibase::gdistatus)
                                 .method("hstcolor2argb", taking_any_value(hstcolor2argb))
                                 .method("argb2hstcolor", taking_any_value(argb2hstcolor));
    return info;
}

} // namespace classes
