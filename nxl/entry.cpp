#include "nxl/entry.h"

#include <cstring>

namespace nxl {

void run(Function function, NxlParameterBlock& block) noexcept
{
    Call call(block);
    try {
        function(call);
    } catch (...) {
        call.answer_logical(false);
    }
}

NxlEntry host_entry(const Entry& entry, NxlFunction entry_point)
{
    return {entry.name, entry_point, static_cast<int16_t>(std::strlen(entry.letters)), entry.letters};
}

} // namespace nxl
