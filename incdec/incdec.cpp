#include "incdec/incdec.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace quorframe {

const host::ClassInfo& incdec::info()
{
    static const auto info =
        host::describe<incdec, qvbase>("incdec")
            .method("dtostring", [](incdec&, const host::Args& args) { return dtostring(args[1]); })
            .method("stodata",
                    [](incdec&, std::string_view text, std::string_view type) { return stodata(text, type); });
    return info;
}

std::string incdec::dtostring(const host::Value& data)
{
    return host::value_text(data);
}

host::Value incdec::stodata(std::string_view text, std::string_view type)
{
    return host::value_of_text(text, type);
}

} // namespace quorframe
